-- Order categories of the point of sale: a marketplace intermediary.
CREATE TABLE kaldo_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric NOT NULL,
  descricao varchar(60),
  utiliza_intermediador numeric,
  cnpj_intermediador varchar(20),
  identificacao_perfil varchar(60),
  CONSTRAINT pdv_categoria_pedido_pkey PRIMARY KEY (sequencial_categoria_pedido)
);
