-- The species lines of a producer note (our name: the original reads them
-- without naming the table).
CREATE TABLE kaldo_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor numeric NOT NULL,
  id_nota_fiscal numeric,
  id_especie_gado numeric,
  quantidade numeric,
  CONSTRAINT item_nota_fiscal_produtor_pkey PRIMARY KEY (id_item_nota_fiscal_produtor)
);
