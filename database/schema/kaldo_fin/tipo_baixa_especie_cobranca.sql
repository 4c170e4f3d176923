-- Pairs of settlement kind and collection species that may not be settled together.
CREATE TABLE kaldo_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa numeric NOT NULL,
  id_especie_cobranca numeric NOT NULL,
  CONSTRAINT tipo_baixa_especie_cobranca_pkey PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
