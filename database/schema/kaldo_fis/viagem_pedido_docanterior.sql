-- Previous electronic documents (keys) of a trip order.
CREATE TABLE kaldo_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric NOT NULL,
  id_cte_viagem_pedido numeric NOT NULL,
  chave_acesso varchar(44),
  CONSTRAINT viagem_pedido_docanterior_pkey PRIMARY KEY (id_viagem_pedido_docanterior)
);
CREATE INDEX viagem_pedido_docanterior_pedido ON kaldo_fis.viagem_pedido_docanterior USING btree (id_cte_viagem_pedido);
