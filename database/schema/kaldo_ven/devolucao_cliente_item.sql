-- The returned items of each outgoing note of a customer return.
CREATE TABLE kaldo_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric NOT NULL,
  id_devolucao_cliente_nota numeric NOT NULL,
  sequencial_produto numeric,
  valor_unitario numeric,
  peso numeric,
  CONSTRAINT devolucao_cliente_item_id_devolucao_cliente_nota_fkey FOREIGN KEY (id_devolucao_cliente_nota) REFERENCES kaldo_ven.devolucao_cliente_nota(id_devolucao_cliente_nota),
  CONSTRAINT devolucao_cliente_item_pkey PRIMARY KEY (id_devolucao_cliente_item)
);
