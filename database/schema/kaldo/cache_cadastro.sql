-- Taxpayer-registry answers kept a day per CNPJ and state; DATA is the time
-- of storing, filled by the database.
CREATE TABLE kaldo.cache_cadastro (
  cnpj varchar(20),
  uf varchar(2),
  xml varchar(4000),
  data timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX cache_cadastro_cnpj_uf ON kaldo.cache_cadastro (cnpj, uf);
