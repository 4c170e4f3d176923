-- The companies that may use a category whose PERMISSAO_EMPRESA is 1.
CREATE TABLE kaldo_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  CONSTRAINT categoria_pedido_empresa_pkey PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);
