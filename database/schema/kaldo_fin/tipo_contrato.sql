-- Supplier contract kinds; TIPO "FO", "DP" and "CG" are the ones payable
-- titles of origin "T" may name; the kind's supplier stands for a contract
-- without one of its own.
CREATE TABLE kaldo_fin.tipo_contrato (
  id_tipo_contrato numeric NOT NULL,
  descricao varchar(60),
  tipo varchar(2),
  codigo_fornecedor_tit numeric,
  CONSTRAINT tipo_contrato_pkey PRIMARY KEY (id_tipo_contrato)
);
