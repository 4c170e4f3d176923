-- The people of the school: the students an enrolment names.
CREATE TABLE kaldo_acad.pessoa (
  id_pessoa numeric NOT NULL,
  nome varchar(100),
  CONSTRAINT pessoa_pkey PRIMARY KEY (id_pessoa)
);
