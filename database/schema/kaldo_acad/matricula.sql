-- Enrolments in a grade, with the person who contracted them, the student,
-- the school year and the enrolment's situation.
CREATE TABLE kaldo_acad.matricula (
  id_matricula numeric NOT NULL,
  id_serie numeric NOT NULL,
  id_pessoa_contratante numeric,
  id_pessoa numeric,
  ano numeric,
  situacao varchar(20),
  CONSTRAINT matricula_pkey PRIMARY KEY (id_matricula)
);
