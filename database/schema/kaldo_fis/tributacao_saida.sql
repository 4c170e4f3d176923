-- The note's taxation rows: tax type 1 ICMS, 11 ISS; taxation type 1 own operation,
-- 2 tax substitution.
CREATE TABLE kaldo_fis.tributacao_saida (
  id_tributacao_saida numeric NOT NULL,
  sequencial_nota_saida numeric,
  tipo_imposto numeric,
  tipo_tributacao numeric,
  codigo_natureza_operacao numeric,
  base numeric,
  aliquota numeric,
  valor numeric,
  observacao varchar(200),
  codigo_tipo_imposto numeric,
  codigo_tipo_tributacao numeric,
  base_calculo numeric,
  imposto_debitado numeric,
  observacoes varchar(200),  -- the remark as the stand-alone invoices read it
  CONSTRAINT tributacao_saida_pkey PRIMARY KEY (id_tributacao_saida)
);
CREATE INDEX tributacao_saida_nota ON kaldo_fis.tributacao_saida USING btree (sequencial_nota_saida);
