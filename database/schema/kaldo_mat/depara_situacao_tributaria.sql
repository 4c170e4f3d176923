-- The own ICMS situation an XML's ICMS situation maps to, per entry category.
CREATE SEQUENCE kaldo_mat.sq_depara_situacao_tributaria START WITH 900000;

CREATE TABLE kaldo_mat.depara_situacao_tributaria (
  id_depara_st numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_depara_situacao_tributaria'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_de varchar(4) NOT NULL,
  codigo_st_para varchar(3) NOT NULL,
  CONSTRAINT depara_situacao_tributaria_pkey PRIMARY KEY (id_depara_st),
  CONSTRAINT depara_situacao_tributaria_de UNIQUE (sequencial_categoria_entrada, codigo_st_de)
);
