-- KALDO_PEC: carcass finishing grades.
CREATE TABLE kaldo_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT qualidade_carcaca_pkey PRIMARY KEY (id_qualidade_carcaca)
);
