-- The outgoing notes of a cargo manifest.
CREATE SEQUENCE kaldo_pec.sq_item_manifesto_carga;
CREATE TABLE kaldo_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric NOT NULL,
  sequencial_nota_saida numeric,
  valor_nota numeric,
  id_manifesto_carga numeric,
  CONSTRAINT item_manifesto_carga_pkey PRIMARY KEY (id_item_manifesto_carga)
);
CREATE INDEX item_manifesto_carga_manifesto ON kaldo_pec.item_manifesto_carga (id_manifesto_carga);
