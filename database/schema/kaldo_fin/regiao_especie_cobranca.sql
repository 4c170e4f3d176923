-- The billing species a sales region admits; a region without rows admits any.
CREATE TABLE kaldo_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric NOT NULL,
  id_especie_cobranca numeric NOT NULL,
  CONSTRAINT regiao_especie_cobranca_pkey PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);
