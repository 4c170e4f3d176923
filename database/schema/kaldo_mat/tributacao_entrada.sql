-- The tax lines of an incoming note: per tax type (1 ICMS, 2 IPI, 3 PIS,
-- 4 COFINS, 11 ISS; every other type a further tax or a withholding) and
-- taxation (1 taxed, 2 exempt, 3 other, 4 rate difference, 5 substitution),
-- its operation code, base, rate and the tax credited. Lines the database
-- derives from the items have origem 'A'; every other line is one typed by
-- hand ('M'), so an insert that names no origin keeps its line.
CREATE SEQUENCE kaldo_mat.sq_tributacao_entrada START WITH 900000;

CREATE TABLE kaldo_mat.tributacao_entrada (
  sequencial_tributacao_entrada numeric NOT NULL,
  sequencial_nota_entrada numeric,
  codigo_tipo_imposto numeric,
  codigo_tipo_tributacao numeric,
  codigo_natureza_operacao numeric,
  base_calculo numeric,
  aliquota numeric,
  imposto_creditado numeric,
  observacoes varchar(2000),
  origem varchar(1) DEFAULT 'M',
  destacado numeric,
  reducao_base_icms numeric,
  imposto_calculado numeric,
  id_tributacao_base numeric,
  aliquota_icms_corresp numeric,
  id_tipo_retencao_irrf numeric,
  liberado_imposto_creditado numeric DEFAULT 0,
  diferencial_aliquota numeric,
  CONSTRAINT tributacao_entrada_pkey PRIMARY KEY (sequencial_tributacao_entrada)
);
CREATE INDEX tributacao_entrada_nota ON kaldo_mat.tributacao_entrada USING btree (sequencial_nota_entrada);
