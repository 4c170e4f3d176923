-- The description items of an own incoming note of a cattle purchase.
CREATE TABLE kaldo_pec.item_descricao_nota (
  id_item_descricao_nota numeric NOT NULL,
  sequencial_nota_entrada numeric,
  descricao varchar(400),
  quantidade numeric,
  valor_unitario numeric,
  valor_total_item numeric,
  CONSTRAINT item_descricao_nota_pkey PRIMARY KEY (id_item_descricao_nota)
);
