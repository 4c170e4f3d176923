-- Kinds of price table: whether an order item's price may be typed.
CREATE TABLE kaldo_ven.tipo_tabela (
  id_tipo_tabela numeric NOT NULL,
  descricao varchar(60),
  permitir_alterar_preco numeric,  -- 1 (or empty): the user may type the item's price
  CONSTRAINT tipo_tabela_pkey PRIMARY KEY (id_tipo_tabela)
);
