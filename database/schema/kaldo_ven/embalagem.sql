-- Packaging of a product, with its own weight.
CREATE TABLE kaldo_ven.embalagem (
  id_embalagem numeric NOT NULL,
  descricao varchar(60),
  peso numeric,
  CONSTRAINT embalagem_pkey PRIMARY KEY (id_embalagem)
);
