-- KALDO_VEN: checks of a received item against its sender: the company of
-- the group that shipped it; the box transfer keeps its order's and box's rows here too.
CREATE TABLE kaldo_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric NOT NULL,
  id_item_recepcao_produto numeric,
  codigo_empresa_origem numeric,
  sequencial_pedido numeric,
  numero_caixa varchar(20),
  CONSTRAINT consistencia_item_recepcao_pkey PRIMARY KEY (id_consistencia_item_recepcao)
);
CREATE INDEX consistencia_item_recepcao_item ON kaldo_ven.consistencia_item_recepcao USING btree (id_item_recepcao_produto);
