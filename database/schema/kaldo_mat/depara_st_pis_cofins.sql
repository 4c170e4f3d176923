-- The own PIS/COFINS situation an XML's PIS/COFINS situation maps to, per entry category.
CREATE SEQUENCE kaldo_mat.sq_depara_st_pis_cofins START WITH 900000;

CREATE TABLE kaldo_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_depara_st_pis_cofins'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_pis_cofins_de varchar(4) NOT NULL,
  codigo_st_pis_cofins_para varchar(3) NOT NULL,
  CONSTRAINT depara_st_pis_cofins_pkey PRIMARY KEY (id_depara_st_pis_cofins),
  CONSTRAINT depara_st_pis_cofins_de UNIQUE (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
