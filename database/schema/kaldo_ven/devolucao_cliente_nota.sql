-- The outgoing notes a customer return refers to.
CREATE TABLE kaldo_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric NOT NULL,
  id_devolucao_cliente numeric NOT NULL,
  sequencial_nota_saida numeric,
  CONSTRAINT devolucao_cliente_nota_id_devolucao_cliente_fkey FOREIGN KEY (id_devolucao_cliente) REFERENCES kaldo_ven.devolucao_cliente(id_devolucao_cliente),
  CONSTRAINT devolucao_cliente_nota_pkey PRIMARY KEY (id_devolucao_cliente_nota)
);
-- The return's notes and their items are read by their parent's key.
CREATE INDEX devolucao_cliente_nota_devolucao ON kaldo_ven.devolucao_cliente_nota USING btree (id_devolucao_cliente);
