-- Our name: the application forms of a prescription (the original's register
-- behind its application form description).
CREATE TABLE kaldo_agr.forma_aplicacao (
  id_forma_aplicacao numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT forma_aplicacao_pkey PRIMARY KEY (id_forma_aplicacao)
);
