CREATE TABLE kaldo_fro.tipo_frota (
  id_tipo_frota numeric NOT NULL,
  descricao varchar(60),
  peso_maximo_frota_balancao numeric,
  peso_minimo_frota_balancao numeric,
  capacidade_kg numeric,
  CONSTRAINT tipo_frota_pkey PRIMARY KEY (id_tipo_frota)
);
