-- Cities of customers and freight destinations.
CREATE TABLE kaldo_fin.cidade (
  codigo_cidade numeric NOT NULL,
  -- The key under the name the postal-code look-up gives it: the same value
  -- as codigo_cidade.
  id_cidade numeric GENERATED ALWAYS AS (codigo_cidade) STORED,
  -- The city's code; the postal-code look-up gives a new city its key.
  codigo numeric,
  nome varchar(60),
  -- The name as the registry look-up reads it: the same text as nome.
  descricao varchar(60) GENERATED ALWAYS AS (nome) STORED,
  uf varchar(2),
  codigo_municipio_ibge varchar(7),
  latitude varchar(20),
  longitude varchar(20),
  CONSTRAINT cidade_pkey PRIMARY KEY (codigo_cidade)
);
-- Keys of the cities the postal-code look-up adds, above the demo's codes.
CREATE SEQUENCE kaldo_fin.sq_cidade START WITH 900000;
