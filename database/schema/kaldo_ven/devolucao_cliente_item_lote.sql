-- The lots of a returned item, each with its product stock movement
-- (kaldo_ven.conta_corrente_produto.sequencial_conta_corrente).
CREATE TABLE kaldo_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric NOT NULL,
  id_devolucao_cliente_item numeric NOT NULL,
  lote varchar(30),
  quantidade numeric,
  sequencial_conta_corrente numeric,
  CONSTRAINT devolucao_cliente_item_lote_pkey PRIMARY KEY (id_devolucao_cliente_item_lote),
  CONSTRAINT devolucao_cliente_item_lote_item_fkey FOREIGN KEY (id_devolucao_cliente_item) REFERENCES kaldo_ven.devolucao_cliente_item(id_devolucao_cliente_item) ON DELETE CASCADE
);
CREATE INDEX devolucao_cliente_item_lote_item ON kaldo_ven.devolucao_cliente_item_lote USING btree (id_devolucao_cliente_item);
