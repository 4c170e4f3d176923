-- The users of an approval level: TIPO "V" sees, "A" approves.
CREATE TABLE kaldo_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric NOT NULL,
  id_alcada numeric NOT NULL REFERENCES kaldo_ger.alcada (id_alcada),
  username varchar(30),
  tipo varchar(1),
  CONSTRAINT alcada_hierarquia_pkey PRIMARY KEY (id_alcada_hierarquia)
);
