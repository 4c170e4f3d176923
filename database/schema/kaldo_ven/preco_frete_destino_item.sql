CREATE TABLE kaldo_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric NOT NULL,
  id_preco_frete_destino numeric NOT NULL,
  id_setor_entrega numeric,
  tipo_valor varchar(2),
  CONSTRAINT preco_frete_destino_item_pkey PRIMARY KEY (id_preco_frete_destino_item)
);
