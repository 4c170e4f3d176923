-- An approval level of a company, of one kind (tipo_alcada.sql).
CREATE TABLE kaldo_ger.alcada (
  id_alcada numeric NOT NULL,
  codigo_empresa numeric,
  id_tipo_alcada numeric REFERENCES kaldo_ger.tipo_alcada (id_tipo_alcada),
  descricao varchar(100),
  CONSTRAINT alcada_pkey PRIMARY KEY (id_alcada)
);
