-- Outgoing notes, their items, return notes and rural delivery places.
CREATE TABLE kaldo_pec.propriedade_rural (
  id_propriedade_rural numeric NOT NULL,
  endereco varchar(100),
  cidade varchar(60),
  uf varchar(2),
  complemento varchar(200),
  inscricao_produtor varchar(20),
  numero varchar(10),
  bairro varchar(60),
  cep varchar(10),
  telefone varchar(20),
  descricao varchar(100),
  cnpj varchar(20),
  nirf varchar(20),
  numero_car varchar(60),  -- rural environmental register
  id_entidade numeric,  -- the owner
  cnpj_propriedade varchar(20),
  id_pecuarista numeric,
  CONSTRAINT propriedade_rural_pkey PRIMARY KEY (id_propriedade_rural)
);
