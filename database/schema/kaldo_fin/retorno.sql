-- Bank returns that answered a title's instructions.
CREATE TABLE kaldo_fin.retorno (
  sequencial_retorno numeric NOT NULL,
  data timestamp(0),
  CONSTRAINT retorno_pkey PRIMARY KEY (sequencial_retorno)
);
