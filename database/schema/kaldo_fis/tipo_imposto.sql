-- Tax types of the taxation rows: 1 ICMS, 2 IPI, ...
CREATE TABLE kaldo_fis.tipo_imposto (
  codigo_tipo_imposto numeric NOT NULL,
  descricao varchar(40),
  -- how an incoming note uses the type: usable on entries, for every entry
  -- category (empty counts as yes) or only those listed, withheld at source,
  -- base cumulative over notes, fixed rate ("F") and its value, retention code
  -- required, payable title made and counted in the financial value
  entrada numeric,
  permitir_todas_categorias numeric,
  retencao_fonte numeric,
  base_calculo_cumulativa numeric,
  tipo_aliquota_imp_retencao varchar(1),
  aliquota_fixa_imp_retencao numeric,
  incluir_dirf numeric,
  gera_titulo_pagar numeric,
  considera_valor_financeiro numeric,
  -- the social-security withholding of an incoming service item (REINF):
  -- the type withholds it, its rates (principal, on gross revenue, additional
  -- after 15, 20 and 25 years) and whether the item may type other rates
  reinf_retencao_previdenciaria numeric,
  reinf_aliquota_principal numeric,
  reinf_aliquota_cprb numeric,
  reinf_aliquota_15_anos numeric,
  reinf_aliquota_20_anos numeric,
  reinf_aliquota_25_anos numeric,
  permitir_aliquotas_diversas numeric,
  CONSTRAINT tipo_imposto_pkey PRIMARY KEY (codigo_tipo_imposto)
);
