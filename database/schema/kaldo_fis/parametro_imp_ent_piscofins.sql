-- Incoming PIS/COFINS rules of an entry category, by fiscal classification,
-- framing and supplier entity.
CREATE TABLE kaldo_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  enquadramento_estabelecimento numeric,
  id_entidade numeric,
  data_inicial timestamp(0),
  data_final timestamp(0),
  codigo_base_credito varchar(2),
  codigo_tipo_credito varchar(3),
  codigo_situacao_tributaria varchar(2),
  aliquota_pis numeric,
  aliquota_cofins numeric,
  credito_presumido numeric,
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  usuario_alteracao varchar(30),
  data_alteracao timestamp(0),
  id_classificacao_fiscal numeric,
  credita_pis numeric,
  credita_cofins numeric,
  CONSTRAINT parametro_imp_ent_piscofins_pkey PRIMARY KEY (id_parametro_imp_ent_piscofins)
);
CREATE INDEX parametro_imp_ent_piscofins_categoria ON kaldo_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada, id_classificacao_fiscal);
