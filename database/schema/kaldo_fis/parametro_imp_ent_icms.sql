-- Incoming ICMS rules of an entry category: the most specific valid row for
-- the item's states, establishment nature and framing and fiscal
-- classification gives CFOP, situation and rates.
CREATE TABLE kaldo_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  uf_origem varchar(2),
  uf_destino varchar(2),
  natureza_estabelecimento numeric,
  enquadramento_estabelecimento numeric,
  data_inicial timestamp(0),
  data_final timestamp(0),
  codigo_natureza_operacao numeric,
  codigo_situacao_tributaria varchar(3),
  aliquota numeric,
  aliquota_reducao numeric,
  perc_st_interno numeric,
  perc_st_mva numeric,
  perc_st_reducao numeric,
  aliquota_diferimento numeric,
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  usuario_alteracao varchar(30),
  data_alteracao timestamp(0),
  id_classificacao_fiscal numeric,
  aliquota_diferencial numeric,
  credita_icms numeric,
  credita_icms_st numeric,
  credita_diferencial_aliquota numeric,
  formato_icms_st_retido numeric,
  aliquota_origem numeric,
  aliquota_icms_interno numeric,
  difal_forma_calculo varchar(1),
  CONSTRAINT parametro_imp_ent_icms_pkey PRIMARY KEY (id_parametro_imp_ent_icms)
);
CREATE INDEX parametro_imp_ent_icms_categoria ON kaldo_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);
