-- Freight bills handed over per note.
CREATE TABLE kaldo_pec.frete_ctrc (
  id_frete_ctrc numeric NOT NULL,
  sequencial_nota_saida numeric,
  CONSTRAINT frete_ctrc_pkey PRIMARY KEY (id_frete_ctrc)
);
