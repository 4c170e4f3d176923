-- KALDO_PCP: product families of the production tables (the quarter's name).
CREATE TABLE kaldo_pcp.familia (
  id_familia numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT familia_pkey PRIMARY KEY (id_familia)
);
