-- Bank movement species; TIPO C credit, D debit.
CREATE TABLE kaldo_fin.especie_movimento (
  codigo_especie_movimento varchar(10) NOT NULL,
  descricao varchar(60),
  tipo varchar(1),
  CONSTRAINT especie_movimento_pkey PRIMARY KEY (codigo_especie_movimento)
);
