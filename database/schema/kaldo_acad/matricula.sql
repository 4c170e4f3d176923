-- Enrolments in a grade, with the person who contracted them.
CREATE TABLE kaldo_acad.matricula (
  id_matricula numeric NOT NULL,
  id_serie numeric NOT NULL,
  id_pessoa_contratante numeric,
  CONSTRAINT matricula_pkey PRIMARY KEY (id_matricula)
);
