-- Industrial objects kept by maintenance, each an asset.
CREATE TABLE kaldo_man.objeto_industria (
  sequencial_objeto_industria numeric NOT NULL,
  id_bem numeric,
  descricao varchar(100),
  CONSTRAINT objeto_industria_pkey PRIMARY KEY (sequencial_objeto_industria)
);
