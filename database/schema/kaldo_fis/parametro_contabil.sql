-- Named accounting parameters ("p$dias_emissao_titulo_avulso", ...).
CREATE TABLE kaldo_fis.parametro_contabil (
  nome varchar(60) NOT NULL,
  valor_n numeric,
  valor_c varchar(200),
  CONSTRAINT parametro_contabil_pkey PRIMARY KEY (nome)
);
