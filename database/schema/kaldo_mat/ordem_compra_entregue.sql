-- The purchase orders an incoming note delivers (note key, order year and
-- number); the order-link dialog writes them.
CREATE TABLE kaldo_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric NOT NULL,
  ano_ordem_compra numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  CONSTRAINT ordem_compra_entregue_pkey PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
);
