-- Makes of the fleet's vehicles.
CREATE TABLE kaldo_fro.marca (
  codigo_marca numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT marca_pkey PRIMARY KEY (codigo_marca)
);
