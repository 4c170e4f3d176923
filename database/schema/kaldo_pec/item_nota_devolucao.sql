-- The cattle-return items of a return note, by the incoming note returned.
CREATE TABLE kaldo_pec.item_nota_devolucao (
  id_item_nota_devolucao numeric NOT NULL,
  sequencial_nota_entrada numeric,
  descricao varchar(400),
  quantidade numeric,
  valor_total numeric,
  CONSTRAINT item_nota_devolucao_pkey PRIMARY KEY (id_item_nota_devolucao)
);
