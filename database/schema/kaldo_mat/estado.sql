CREATE TABLE kaldo_mat.estado (
  uf varchar(2) NOT NULL,
  codigo_regiao_uf numeric,
  nome varchar(40),
  codigo_orgao_sefaz numeric,
  CONSTRAINT estado_pkey PRIMARY KEY (uf)
);
