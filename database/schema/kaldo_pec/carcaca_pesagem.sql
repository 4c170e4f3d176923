-- KALDO_PEC: hot carcass weighing of a slaughtered animal, one weight per side.
CREATE TABLE kaldo_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric NOT NULL,
  id_registro_abate numeric,
  peso1 numeric,
  peso2 numeric,
  CONSTRAINT carcaca_pesagem_pkey PRIMARY KEY (id_carcaca_pesagem)
);
CREATE INDEX carcaca_pesagem_registro ON kaldo_pec.carcaca_pesagem USING btree (id_registro_abate);
