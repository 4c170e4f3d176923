-- School courses, each of one company.
CREATE TABLE kaldo_acad.curso (
  id_curso numeric NOT NULL,
  codigo_empresa numeric,
  descricao varchar(100),
  CONSTRAINT curso_pkey PRIMARY KEY (id_curso)
);
