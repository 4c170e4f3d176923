CREATE TABLE kaldo_fro.tipo_frota (
  id_tipo_frota numeric NOT NULL,
  descricao varchar(60),
  peso_maximo_frota_balancao numeric,
  peso_minimo_frota_balancao numeric,
  capacidade_kg numeric,
  capacidade_m3 numeric,
  id_integracao_ravex numeric,  -- the vehicle type at the routing service
  -- The vehicle model at the freight platform.
  codigo_modelo_veicular varchar(20),
  descricao_modelo_veicular varchar(100),
  CONSTRAINT tipo_frota_pkey PRIMARY KEY (id_tipo_frota)
);
