-- NF-e numbers to invalidate ("inutilizar") at the tax authority, and the
-- accepted invalidations with their protocol; a row without protocol is a
-- range still to be sent from the range-invalidation screen.
CREATE SEQUENCE kaldo_mat.sq_inutilizacao_nfe;

CREATE TABLE kaldo_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric NOT NULL,
  serie varchar(5),
  numero_inicial numeric,
  numero_final numeric,
  data_criacao timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_criacao varchar(30) DEFAULT upper(session_user),
  motivo varchar(255),
  codigo_empresa numeric,
  numero_protocolo varchar(30),
  indicador_operacao numeric(1),
  sequencial_pedido numeric,
  CONSTRAINT inutilizacao_nfe_pkey PRIMARY KEY (id_inutilizacao_nfe)
);
CREATE INDEX inutilizacao_nfe_serie ON kaldo_mat.inutilizacao_nfe USING btree (codigo_empresa, serie, numero_inicial);
