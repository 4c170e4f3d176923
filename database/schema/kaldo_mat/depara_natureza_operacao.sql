-- The own entry nature (CFOP) an XML's CFOP maps to, per entry category.
CREATE SEQUENCE kaldo_mat.sq_depara_natureza_operacao START WITH 900000;

CREATE TABLE kaldo_mat.depara_natureza_operacao (
  id_depara_natureza_operacao numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_depara_natureza_operacao'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_natureza_operacao_de numeric NOT NULL,
  codigo_natureza_operacao_para numeric NOT NULL,
  CONSTRAINT depara_natureza_operacao_pkey PRIMARY KEY (id_depara_natureza_operacao),
  CONSTRAINT depara_natureza_operacao_de UNIQUE (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
