-- Postal codes with their street, city and state.
CREATE TABLE kaldo_fin.cep (
  cep varchar(10) NOT NULL,
  logradouro varchar(100),
  codigo_cidade numeric,
  cidade varchar(60),
  uf varchar(2),
  bairro varchar(72),
  CONSTRAINT cep_pkey PRIMARY KEY (cep)
);
