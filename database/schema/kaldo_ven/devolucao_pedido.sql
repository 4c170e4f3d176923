-- A merchandise return recorded against its sales order: the returned note,
-- the reason, the type ("Q" weight break, "B" bonus, "R" re-invoice, "O"
-- deduction on another sale, "D" plain return) and the deduction order.
CREATE SEQUENCE kaldo_ven.sq_devolucao_pedido START WITH 900000;

CREATE TABLE kaldo_ven.devolucao_pedido (
  id_devolucao_pedido numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  sequencial_nota_saida numeric,
  codigo_motivo_devolucao numeric,
  tipo_devolucao varchar(1),
  sequencial_pedido_abatimento numeric,
  data_devolucao timestamp(0) DEFAULT now(),
  usuario varchar(30) DEFAULT upper(session_user),
  CONSTRAINT devolucao_pedido_pkey PRIMARY KEY (id_devolucao_pedido)
);
CREATE INDEX devolucao_pedido_pedido ON kaldo_ven.devolucao_pedido USING btree (sequencial_pedido);
