-- The note's taxation rows: tax type (codigo_tipo_imposto) 1 ICMS, 2 IPI, 3 PIS,
-- 4 COFINS, 11 ISS; taxation type (codigo_tipo_tributacao) 1 own operation,
-- 2 tax substitution.
CREATE TABLE kaldo_fis.tributacao_saida (
  id_tributacao_saida numeric NOT NULL,
  sequencial_nota_saida numeric,
  codigo_natureza_operacao numeric,
  aliquota numeric,
  codigo_tipo_imposto numeric,
  codigo_tipo_tributacao numeric,
  base_calculo numeric,
  imposto_debitado numeric,
  observacoes varchar(200),
  CONSTRAINT tributacao_saida_pkey PRIMARY KEY (id_tributacao_saida)
);
CREATE INDEX tributacao_saida_nota ON kaldo_fis.tributacao_saida USING btree (sequencial_nota_saida);
