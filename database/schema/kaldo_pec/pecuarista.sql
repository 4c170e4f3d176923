CREATE TABLE kaldo_pec.pecuarista (
  id_pecuarista numeric NOT NULL,
  id_entidade numeric,
  possui_cnpj numeric,
  cnpj varchar(20),
  cpf_cnpj varchar(20),
  destaca_funrural numeric,
  CONSTRAINT pecuarista_pkey PRIMARY KEY (id_pecuarista)
);
