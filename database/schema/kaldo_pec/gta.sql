-- KALDO_PEC: animal transit guides of a cattle reception.
CREATE TABLE kaldo_pec.gta (
  id_gta numeric NOT NULL,
  id_recebimento_gado numeric,
  numero varchar(20),
  CONSTRAINT gta_pkey PRIMARY KEY (id_gta)
);
CREATE INDEX gta_recebimento ON kaldo_pec.gta USING btree (id_recebimento_gado);
