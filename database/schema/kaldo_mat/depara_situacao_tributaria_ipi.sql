-- The own IPI situation an XML's IPI situation (three digits) maps to, per entry category.
CREATE SEQUENCE kaldo_mat.sq_depara_st_ipi START WITH 900000;

CREATE TABLE kaldo_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_depara_st_ipi'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_situacao_ipi_de varchar(4) NOT NULL,
  codigo_situacao_ipi_para varchar(3) NOT NULL,
  CONSTRAINT depara_situacao_tributaria_ipi_pkey PRIMARY KEY (id_depara_st_ipi),
  CONSTRAINT depara_situacao_tributaria_ipi_de UNIQUE (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
