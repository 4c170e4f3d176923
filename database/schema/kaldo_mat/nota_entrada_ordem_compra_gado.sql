-- The cattle purchase orders linked to an incoming note.
CREATE SEQUENCE kaldo_mat.sq_nota_entrada_ord_comp_gado START WITH 1;

CREATE TABLE kaldo_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ord_comp_gado numeric NOT NULL,
  sequencial_nota_entrada numeric,
  id_ordem_compra_gado numeric,
  CONSTRAINT nota_entrada_ordem_compra_gado_pkey PRIMARY KEY (id_nota_entrada_ord_comp_gado)
);
CREATE INDEX nota_entrada_ordem_compra_gado_nota ON kaldo_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada);
