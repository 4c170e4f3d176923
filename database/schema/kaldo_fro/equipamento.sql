-- Vehicles (fleet equipment) and their usual crew.
-- KALDO_FRO.PKG_EQUIPAMENTO.UF_PLACA: the state of a plate's vehicle.
CREATE TABLE kaldo_fro.equipamento (
  codigo_equipamento numeric NOT NULL,
  descricao varchar(100),
  numero_placa varchar(10),
  placa_carreta varchar(10),
  uf_placa varchar(2),
  cidade_placa varchar(60),
  capacidade_carga numeric,
  ativo_inativo varchar(1),
  condicao varchar(1),
  condicao_equipamento varchar(1),
  codigo_tipo numeric,
  -- Ours: the asset of the vehicle (its brand) and the material of its fuel.
  id_bem numeric,
  codigo_material numeric,
  -- The vehicle's carrier registration and its make.
  rntrc varchar(20),
  codigo_marca numeric,
  tipo_rodado varchar(2),
  -- The vehicle's code at the Trafegus trip-monitoring service.
  id_integracao_trafegus numeric,
  -- The fleet number, the tare, the owner (the carrier) and the vehicle's id
  -- at the routing service.
  numero_patrimonio varchar(20),
  tara_kg numeric,
  codigo_proprietario numeric,
  id_integracao_ravex numeric,
  -- The body type code ("01" to "05") and the vehicle's registration.
  tipo_carroceria varchar(2),
  renavam varchar(20),
  CONSTRAINT equipamento_pkey PRIMARY KEY (codigo_equipamento)
);
