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
  -- the item's shares the header sums, and a tax typed by hand
  valor_frete numeric,
  valor_imposto_importacao numeric,
  tributacao_alterada_manual numeric,
  -- the item as the detail screen and its item editor write it
  sequencial_material numeric,
  utilizacao varchar(1),
  aplicacao_direta numeric,
  ncm varchar(10),
  codigo_unidade_medida varchar(6),
  quantidade_conversao numeric,
  quantidade_conferida numeric,
  quantidade_caixa numeric,
  quantidade_auxiliar numeric,
  valor_unitario_item numeric,
  valor_mercadoria numeric,
  percentual_desconto numeric,
  valor_desconto numeric,
  percentual_acrescimo numeric,
  valor_acrescimo numeric,
  percentual_desconto_item numeric,
  valor_desconto_item numeric,
  nao_considera_desconto numeric,
  codigo_situacao_tributaria varchar(3),
  icms numeric,
  valor_icms_destacado_nfe numeric,
  credita_icms numeric,
  destaca_ipi_base_calculo_icms numeric,
  icms_diferido numeric,
  aliquota_desoneracao numeric,
  valor_desoneracao numeric,
  libera_valor_desoneracao numeric,
  motivo_desoneracao_icms numeric,
  cod_ajuste_icms_desonerado varchar(10),
  id_parametro_imp_ent_icms numeric,
  credita_icms_st numeric,
  formato_icms_st_retido numeric,
  aliquota_icms_st_retido numeric,
  aliquota_red_icms_st_retido numeric,
  operacao_st_dief varchar(10),
  iva_inciso varchar(10),
  iva_caixa numeric,
  aliquota_icms_interno numeric,
  aliquota_estado_origem numeric,
  credita_diferencial_aliquota numeric,
  libera_base_dif_aliquota numeric,
  base_diferencial_aliquota numeric,
  valor_diferencial_aliquota numeric,
  forma_calculo_difal varchar(1),
  difal_base_icms_destino numeric,
  difal_aliquota_icms_destino numeric,
  difal_valor_icms_destino numeric,
  difal_aliquota_reducao_destino numeric,
  difal_percentual_partilha numeric,
  difal_percentual_pobreza numeric,
  difal_valor_combate_pobreza numeric,
  difal_valor_icms_inicio numeric,
  difal_aliquota_interestadual numeric,
  ipi numeric,
  valor_ipi numeric,
  credita_ipi numeric,
  id_parametro_imp_ent_ipi numeric,
  codigo_base_credito numeric,
  codigo_tipo_credito numeric,
  credita_pis numeric,
  credita_cofins numeric,
  aliquota_pis numeric,
  aliquota_cofins numeric,
  credito_presumido_pis_cofins numeric,
  id_parametro_imp_ent_piscofins numeric,
  nota_remessa numeric,  -- the consignment note whose return the item records
  -- the apportionment of the note's discount and expenses: the ICMS rate, the
  -- expense share as a surcharge, the item's own discount, the released
  -- (hand-typed) tax values, and what the item's ICMS base is made of
  acrescimo_nota numeric,
  liberado_valor_icms_nfe numeric,
  liberado_valor_ipi_nfe numeric,
  liberado_valor_pis_nfe numeric,
  liberado_valor_cofins_nfe numeric,
  liberado_valor_iss numeric,
  numero_di varchar(12),
  data_registro_di timestamp(0),
  tipo_di numeric,
  id_entidade_exportador numeric,
  numero_acdraw varchar(20),
  local_desembaraco varchar(60),
  uf_desembaraco varchar(2),
  data_desembaraco timestamp(0),
  base_calculo_importacao numeric,
  despesas_aduaneiras numeric,
  iof numeric,
  tpvia_transporte_intermediario numeric,
  import_valor_adicional_renov numeric,
  import_tipo_intermediador numeric,
  import_id_entidade_inter numeric,
  id_bem numeric,
  descricao_bem varchar(100),
  complemento_bem varchar(200),
  id_categoria_bem numeric,
  id_marca_bem numeric,
  id_modelo_bem numeric,
  numero_serie_bem varchar(60),
  valor_base_depreciacao_bem numeric,
  vida_util_bem numeric,
  taxa_depreciacao_bem numeric,
  valor_depreciacao_acumulada numeric,
  codigo_objeto_custo_bem numeric,
  id_local_bem numeric,
  responsavel_bem varchar(60),
  observacao_local_bem varchar(200),
  codigo_bem_inicial varchar(20),
  gerar_ciap_bem numeric,
  valor_base_ciap_bem numeric,
  numero_parcela_ciap_bem numeric,
  valor_original_ciap_bem numeric,
  id_agregado numeric,
  numero_placa_registro varchar(20),
  imprime_obs_livros numeric,
  imprime_obs_aliquota_icms numeric,
  imprime_obs_valor_icms numeric,
  imprime_obs_base_calculo_icms numeric,
  imprime_obs_cst_icms_nota varchar(3),
  imprime_obs_aliquota_reducao numeric,
  prev_possui_contribuicao numeric,
  codigo_tipo_imposto numeric,
  codigo_tipo_servico numeric,
  prev_base_calculo numeric,
  prev_aliquota numeric,
  prev_retencao_subcontratado numeric,
  prev_base_15_anos numeric,
  prev_base_20_anos numeric,
  prev_base_25_anos numeric,
  prev_aliquota_15_anos numeric,
  prev_aliquota_20_anos numeric,
  prev_aliquota_25_anos numeric,
  prev_retencao_principal numeric,
  prev_retencao_adicional numeric,
  libera_retencao_principal numeric,
  libera_retencao_adicional numeric,
  sequencial_nota_saida numeric,
  codigo_tipo_tributacao numeric,
  possui_resolucao_icms_sefaz numeric,  -- 1: a ruling of the state tax authority covers the item's ICMS relief
  CONSTRAINT item_entrada_pkey PRIMARY KEY (sequencial_item_entrada)
);
CREATE INDEX item_entrada_nota ON kaldo_mat.item_entrada USING btree (sequencial_nota_entrada);

-- An item of an asset-controlling category of operation "A" or "T" that
-- carries asset data (a description, category, brand or model, or CIAP) gets
-- its unit rows brought to its stock quantity and an asset per unit row
-- without one, by the item package's rules, from its own columns; its first
-- asset code follows the first code given. This creates the assets of a free
-- first code and of an item stored before its asset data was typed.
CREATE FUNCTION kaldo_mat.item_entrada_gera_bens()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_controle numeric;
  v_operacao varchar;
  v_inicial numeric;
BEGIN
  SELECT c.controle_patrimonial, substr(c.operacao_controle_patrimonial, 1, 1) INTO v_controle, v_operacao
    FROM kaldo_mat.nota_entrada n
    JOIN kaldo_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  IF COALESCE(v_controle, 0) <> 1 OR COALESCE(v_operacao, '') NOT IN ('A', 'T') THEN
    RETURN NEW;
  END IF;
  IF COALESCE(NEW.descricao_bem, '') = '' AND NEW.id_categoria_bem IS NULL AND NEW.id_marca_bem IS NULL
     AND NEW.id_modelo_bem IS NULL AND COALESCE(NEW.gerar_ciap_bem, 0) <> 1 THEN
    RETURN NEW;
  END IF;
  LOCK TABLE kaldo_fis.bem IN EXCLUSIVE MODE;
  PERFORM kaldo_mat_pkg_item_entrada.gera_item_entrada_bem(NEW.sequencial_item_entrada, NEW.quantidade_und);
  PERFORM kaldo_mat_pkg_item_entrada.excluir_bem(NEW.sequencial_item_entrada);
  IF NOT EXISTS (SELECT 1 FROM kaldo_mat.item_entrada_bem u
                  WHERE u.sequencial_item_entrada = NEW.sequencial_item_entrada AND u.id_bem IS NULL) THEN
    RETURN NEW;
  END IF;
  IF NEW.codigo_bem_inicial ~ '^[0-9]+$' THEN
    v_inicial := CAST(NEW.codigo_bem_inicial AS numeric);
  END IF;
  PERFORM kaldo_mat_pkg_item_entrada.incluir_bem(NEW.sequencial_nota_entrada, NEW.quantidade_und, NEW.sequencial_item_entrada,
      NEW.descricao_bem, NEW.complemento_bem, NEW.id_categoria_bem, NEW.id_marca_bem, NEW.id_modelo_bem, NEW.valor_unitario_item,
      NEW.valor_base_depreciacao_bem, NEW.vida_util_bem, NEW.taxa_depreciacao_bem, NEW.valor_depreciacao_acumulada,
      CAST(NEW.codigo_objeto_custo_bem AS varchar), CAST(NEW.id_local_bem AS varchar), NEW.responsavel_bem, NEW.id_bem,
      NEW.observacao_local_bem, v_inicial, NEW.valor_base_ciap_bem, NEW.credita_pis, NEW.aliquota_pis, NEW.credita_cofins,
      NEW.aliquota_cofins, CAST(NEW.id_agregado AS varchar), NEW.numero_parcela_ciap_bem, NEW.valor_original_ciap_bem);
  NEW.codigo_bem_inicial := (SELECT CAST(min(b.codigo_bem) AS varchar) FROM kaldo_fis.bem b
                              WHERE b.sequencial_item_entrada = NEW.sequencial_item_entrada);
  RETURN NEW;
END $function$;

CREATE TRIGGER item_entrada_gera_bens BEFORE INSERT OR UPDATE ON kaldo_mat.item_entrada
  FOR EACH ROW EXECUTE FUNCTION kaldo_mat.item_entrada_gera_bens();
