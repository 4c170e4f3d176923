-- The tax rows of an incoming note: per tax type (1 ICMS, 2 IPI, 3 PIS,
-- 4 COFINS, 5 IRRF, 6 INSS, 11 CSLL) and taxation (2 substitution), its
-- operation code, base, rate and the tax credited. Lines the database derives
-- from the items have origem 'A'; lines typed by hand 'M'.
CREATE SEQUENCE kaldo_mat.sq_tributacao_entrada START WITH 900000;

CREATE TABLE kaldo_mat.tributacao_entrada (
  id_tributacao_entrada numeric NOT NULL,
  sequencial_nota_entrada numeric,
  tipo_imposto numeric,
  tipo_tributacao numeric,
  codigo_natureza_operacao numeric,
  base numeric,
  aliquota numeric,
  imposto_creditado numeric,
  -- the return forms' ICMS breakdown reads these (tax type 1, taxation 3)
  codigo_tipo_imposto numeric,
  codigo_tipo_tributacao numeric,
  base_calculo numeric,
  observacoes varchar(2000),
  origem varchar(1),
  destacado numeric,
  reducao_base_icms numeric,
  imposto_calculado numeric,
  id_tributacao_base numeric,
  aliquota_icms_corresp numeric,
  id_tipo_retencao_irrf numeric,
  liberado_imposto_creditado numeric DEFAULT 0,
  diferencial_aliquota numeric,
  CONSTRAINT tributacao_entrada_pkey PRIMARY KEY (id_tributacao_entrada)
);
CREATE INDEX tributacao_entrada_nota ON kaldo_mat.tributacao_entrada USING btree (sequencial_nota_entrada);
