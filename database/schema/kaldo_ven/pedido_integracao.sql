CREATE SEQUENCE kaldo_ven.sq_pedido_integracao;

-- An order's mark of integration with the routing service ('E': sent).
CREATE TABLE kaldo_ven.pedido_integracao (
  id_pedido_integracao numeric,
  sequencial_pedido numeric,
  situacao_pedido varchar(1),
  situacao_integracao varchar(1),
  nome_arquivo varchar(100)
);
CREATE INDEX pedido_integracao_pedido ON kaldo_ven.pedido_integracao USING btree (sequencial_pedido);
