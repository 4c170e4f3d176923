-- Currency indexes of titles; MASCARA is the number format of their values.
CREATE TABLE kaldo_fin.indice (
  codigo_indice numeric NOT NULL,
  descricao varchar(60),
  mascara varchar(30),
  cifra varchar(10),
  CONSTRAINT indice_pkey PRIMARY KEY (codigo_indice)
);
