-- Our name: the pests a prescription treats (the original's register of the
-- diagnosis, read by its common name).
CREATE TABLE kaldo_agr.praga (
  id_praga numeric NOT NULL,
  nome_comum varchar(100),
  nome_cientifico varchar(100),
  CONSTRAINT praga_pkey PRIMARY KEY (id_praga)
);
