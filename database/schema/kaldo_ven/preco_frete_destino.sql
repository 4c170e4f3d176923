CREATE TABLE kaldo_ven.preco_frete_destino (
  id_preco_frete_destino numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT preco_frete_destino_pkey PRIMARY KEY (id_preco_frete_destino)
);
