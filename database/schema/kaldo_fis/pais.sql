CREATE TABLE kaldo_fis.pais (
  codigo_pais numeric NOT NULL,
  nome varchar(60),
  codigo_bacen numeric,
  descricao varchar(60),
  id_pais numeric,
  CONSTRAINT pais_pkey PRIMARY KEY (codigo_pais)
);
