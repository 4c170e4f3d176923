-- The point of sale's copy of its companies: the issuer of the coupons.
CREATE TABLE kaldo_pdv.empresa (
  codigo_empresa numeric NOT NULL,
  razao_social varchar(100),
  nome_fantasia varchar(100),
  cnpj varchar(20),
  inscricao_estadual varchar(20),
  endereco varchar(100),
  numero varchar(10),
  bairro varchar(60),
  codigo_cidade numeric,
  cep varchar(10),
  telefone varchar(20),
  -- CRT of the published layout: 1 Simples Nacional, 3 normal regime.
  regime_tributario numeric DEFAULT 3,
  CONSTRAINT pdv_empresa_pkey PRIMARY KEY (codigo_empresa)
);
