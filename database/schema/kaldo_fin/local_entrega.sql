-- Delivery places of customers (a branch's own address for the note).
CREATE TABLE kaldo_fin.local_entrega (
  sequencial_local_entrega numeric NOT NULL,
  descricao varchar(100),
  endereco varchar(100),
  numero varchar(10),
  bairro varchar(60),
  cidade varchar(60),
  cep varchar(10),
  uf varchar(2),
  filial varchar(60),
  codigo_local varchar(20),
  latitude numeric,
  longitude numeric,
  -- order detail screen
  codigo_cliente numeric,
  codigo_cidade numeric,
  -- Routing service: the ids of the place's state and city there.
  id_uf_ravex numeric,
  id_cidade_ravex numeric,
  CONSTRAINT local_entrega_pkey PRIMARY KEY (sequencial_local_entrega)
);
