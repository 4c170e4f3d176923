-- Incoming IPI rules of an entry category, by fiscal classification and
-- supplier entity.
CREATE TABLE kaldo_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  id_entidade numeric,
  data_inicial timestamp(0),
  data_final timestamp(0),
  codigo_situacao_tributaria varchar(3),
  aliquota numeric,
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  usuario_alteracao varchar(30),
  data_alteracao timestamp(0),
  id_classificacao_fiscal numeric,
  credita_ipi numeric,
  debita_ipi numeric,
  CONSTRAINT parametro_imp_ent_ipi_pkey PRIMARY KEY (id_parametro_imp_ent_ipi)
);
CREATE INDEX parametro_imp_ent_ipi_categoria ON kaldo_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada, id_classificacao_fiscal);
