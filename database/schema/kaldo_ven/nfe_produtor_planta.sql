-- Plants whose notes name the producer and its SIF: the company's CNPJ
-- digits, and the producer's name where it is not the company's own.
CREATE TABLE kaldo_ven.nfe_produtor_planta (
  cnpj varchar(14) NOT NULL,
  nome_produtor varchar(100),
  CONSTRAINT nfe_produtor_planta_pkey PRIMARY KEY (cnpj)
);
