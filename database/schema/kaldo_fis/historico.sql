-- Accounting histories a payable title's distribution line may carry.
CREATE TABLE kaldo_fis.historico (
  id_historico numeric NOT NULL,
  codigo_historico numeric,
  descricao varchar(100),
  CONSTRAINT historico_pkey PRIMARY KEY (id_historico)
);
CREATE INDEX historico_codigo ON kaldo_fis.historico USING btree (codigo_historico);
