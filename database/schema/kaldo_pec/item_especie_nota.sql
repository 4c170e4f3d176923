-- The cattle-species items of an own incoming note of a cattle purchase.
CREATE TABLE kaldo_pec.item_especie_nota (
  id_item_especie_nota numeric NOT NULL,
  sequencial_nota_entrada numeric,
  quantidade numeric,
  valor_unitario numeric,
  valor_total numeric,
  CONSTRAINT item_especie_nota_pkey PRIMARY KEY (id_item_especie_nota)
);
