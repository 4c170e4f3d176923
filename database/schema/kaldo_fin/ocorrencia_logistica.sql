-- Links an occurrence of a payable title (ID_HISTORICO_OCORRENCIA) to the
-- logistics occurrence that created it; such rows are removed only there.
CREATE TABLE kaldo_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric NOT NULL,
  id_historico_ocorrencia numeric NOT NULL,
  CONSTRAINT ocorrencia_logistica_pkey PRIMARY KEY (id_ocorrencia_logistica)
);
CREATE INDEX ocorrencia_logistica_historico ON kaldo_fin.ocorrencia_logistica USING btree (id_historico_ocorrencia);
