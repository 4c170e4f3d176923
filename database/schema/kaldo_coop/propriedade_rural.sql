-- The cooperative's rural properties an invoice can be addressed to.
CREATE TABLE kaldo_coop.propriedade_rural (
  id_propriedade_rural numeric NOT NULL,
  nome varchar(100),
  endereco varchar(100),
  bairro varchar(60),
  cidade varchar(60),
  cep varchar(10),
  uf varchar(2),
  fone varchar(20),
  cnpj varchar(20),
  inscricao_estadual varchar(20),
  inscricao_produtor varchar(20),
  telefone varchar(20),  -- the returns' Vordaline forms print it before the customer's
  CONSTRAINT propriedade_rural_pkey PRIMARY KEY (id_propriedade_rural)
);
