-- The grades of a course.
CREATE TABLE kaldo_acad.serie (
  id_serie numeric NOT NULL,
  id_curso numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT serie_pkey PRIMARY KEY (id_serie)
);
