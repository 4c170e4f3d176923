CREATE SEQUENCE kaldo_mat.sq_item_entrada START WITH 900000;

CREATE TABLE kaldo_mat.item_entrada (
  sequencial_item_entrada numeric NOT NULL,
  sequencial_nota_entrada numeric,
  valor_total numeric,
  desconto_nota numeric,  -- the item's share of the note's discount
  despesas_acessorias numeric,
  codigo_material numeric,
  quantidade numeric,
  valor_icms_st_retido numeric,
  base_calculo_icms_st_retido numeric,
  detalhes varchar(400),
  codigo_natureza_operacao numeric,
  unidade_entrada varchar(6),
  valor_unitario numeric,
  quantidade_und numeric,
  situacao_tributaria_icms numeric,
  modalidade_icms numeric,
  base_calculo_icms numeric,
  aliquota_icms_nfe numeric,
  valor_icms_nfe numeric,
  reducao_icms numeric,
  aliquota_reducao_icms_st numeric,
  base_calculo_icms_st numeric,
  aliquota_icms_st numeric,
  valor_icms_st numeric,
  situacao_tributaria_ipi numeric,
  valor_ipi_nfe numeric,
  base_calculo_ipi numeric,
  aliquota_ipi_nfe numeric,
  situacao_tributaria_pis numeric,
  base_calculo_pis numeric,
  aliquota_percentual_pis numeric,
  valor_pis_nfe numeric,
  situacao_tributaria_cofins numeric,
  base_calculo_cofins numeric,
  aliquota_percentual_cofins numeric,
  valor_cofins_nfe numeric,
  -- imported from an XML
  numero_item numeric,
  codigo_almoxarifado numeric,
  -- services and the rate differential of goods from another state
  base_calculo_iss numeric,
  aliquota_iss numeric,
  valor_iss numeric,
  diferencial_aliquota numeric,
  nota_remessa numeric,  -- the consignment note whose return the item records
  -- the item's shares the header sums, and a tax typed by hand
  valor_frete numeric,
  valor_imposto_importacao numeric,
  tributacao_alterada_manual numeric,
  CONSTRAINT item_entrada_pkey PRIMARY KEY (sequencial_item_entrada)
);
