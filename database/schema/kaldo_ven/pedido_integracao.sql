CREATE TABLE kaldo_ven.pedido_integracao (
  sequencial_pedido numeric,
  situacao_integracao varchar(1)
);
