CREATE SEQUENCE kaldo_fin.sq_historico_ocorrencia;

-- The occurrences recorded on a payable title.
CREATE TABLE kaldo_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_historico_ocorrencia'::regclass),
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_ocorrencia numeric NOT NULL,
  complemento varchar(100),
  data timestamp(0),
  usuario varchar(30),
  CONSTRAINT historico_ocorrencia_pkey PRIMARY KEY (id_historico_ocorrencia)
);
CREATE INDEX historico_ocorrencia_titulo ON kaldo_fin.historico_ocorrencia USING btree (sequencial_titulo_pagar);
