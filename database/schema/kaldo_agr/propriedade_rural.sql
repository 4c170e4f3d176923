-- Rural properties of the agricultural line of business: a note may name
-- the property that receives the goods.
CREATE TABLE kaldo_agr.propriedade_rural (
  id_propriedade_rural numeric NOT NULL,
  id_entidade numeric,
  nome varchar(100),
  inscricao_estadual varchar(20),
  endereco varchar(100),
  cidade varchar(60),
  uf varchar(2),
  cep varchar(10),
  fone varchar(20),
  complemento varchar(200),
  CONSTRAINT propriedade_rural_pkey PRIMARY KEY (id_propriedade_rural)
);
