-- Cities of customers and freight destinations.
CREATE TABLE kaldo_fin.cidade (
  codigo_cidade numeric NOT NULL,
  nome varchar(60),
  -- The name as the registry look-up reads it: the same text as nome.
  descricao varchar(60) GENERATED ALWAYS AS (nome) STORED,
  uf varchar(2),
  codigo_municipio_ibge varchar(7),
  latitude varchar(20),
  longitude varchar(20),
  CONSTRAINT cidade_pkey PRIMARY KEY (codigo_cidade)
);
