-- Cancelled settlements of documents: TIPO "P" a payable title
-- (ID_DOCUMENTO its key), with the settlement's date and value.
CREATE TABLE kaldo_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric NOT NULL,
  tipo varchar(1) NOT NULL,
  id_documento numeric NOT NULL,
  data timestamp(0),
  valor numeric,
  usuario varchar(30),
  data_criacao timestamp(0),
  CONSTRAINT historico_cancelamento_liquida_pkey PRIMARY KEY (id_historico_cancelamento_liquida)
);
CREATE INDEX historico_cancelamento_liquida_documento ON kaldo_fin.historico_cancelamento_liquida USING btree (tipo, id_documento);
