-- Point-of-sale coupons (NFC-e, or NF-e model 55 for tipo_nota NFE) and
-- their items. Customers, towns and products are the library's own
-- (kaldo_fin.cliente, kaldo_fin.cidade, kaldo_ven.produto, kaldo_coop.propriedade_rural), referenced
-- without foreign keys: the library reloads those tables on its own.
CREATE TABLE kaldo_pdv.cupom (
  id_cupom numeric NOT NULL,
  codigo_empresa numeric NOT NULL REFERENCES kaldo_pdv.empresa (codigo_empresa),
  sequencial_pdv numeric REFERENCES kaldo_pdv.pdv (sequencial_pdv),
  numero_cupom numeric,
  numero_documento numeric,
  tipo_nota varchar(4) DEFAULT 'NFCE',
  -- D typing, P processing, A authorised, G denied, C cancelled, B not transmitted, I ignored.
  situacao varchar(1) DEFAULT 'D',
  chave_acesso varchar(44),
  senha_chave_acesso numeric,
  criacao_user varchar(30),
  criacao_data timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  tipo_emissao_nfce numeric DEFAULT 1,
  id_transmitido numeric,
  numero_protocolo varchar(20),
  data_autorizacao timestamp(0),
  data_emissao timestamp(0),
  txt2 text,
  email varchar(200),
  cpf varchar(20),
  inscricao_estadual varchar(20),
  codigo_cliente numeric,
  -- The rural property sold to: its document and address take the customer's place.
  sequencial_propriedade numeric,
  sequencial_categoria_pedido numeric REFERENCES kaldo_pdv.categoria_pedido (sequencial_categoria_pedido),
  id_modelo_documento_efd numeric REFERENCES kaldo_pdv.modelo_documento_efd (id_modelo_documento_efd),
  observacoes varchar(2000),
  valor_troco numeric DEFAULT 0,
  desc_meio_pagamento_sefaz varchar(60),
  xml_sefaz text,
  retorno_sefaz text,
  log_operacao_venda text,
  log_operacao_envio varchar(4000),
  situacao_cupom_ignorado varchar(1),
  cancelamento_data timestamp(0),
  cancelamento_motivo varchar(256),
  cancelamento_user varchar(30),
  cancelamento_protocolo varchar(30),
  situacao_ws_offline varchar(1),
  resolver_contingencia_offline numeric DEFAULT 0,
  -- The SAT unit's series of a CF-e.
  serie_nfe varchar(10),
  CONSTRAINT cupom_pkey PRIMARY KEY (id_cupom)
);
CREATE TABLE kaldo_pdv.cupom_item (
  id_cupom_item numeric NOT NULL,
  id_cupom numeric NOT NULL REFERENCES kaldo_pdv.cupom (id_cupom),
  sequencia numeric NOT NULL,
  sequencial_produto numeric,
  codigo_natureza_operacao numeric,
  cfop varchar(4),
  unidade varchar(6),
  quantidade numeric,
  valor_unitario numeric,
  valor_bruto numeric,
  valor_desconto numeric DEFAULT 0,
  valor_desconto_venda numeric DEFAULT 0,
  valor_acrescimo_venda numeric DEFAULT 0,
  valor_acrescimo numeric DEFAULT 0,
  cest varchar(7),
  codigo_beneficio_icms varchar(10),
  icms_origem varchar(1) DEFAULT '0',
  icms_cst varchar(3),
  icms_base numeric DEFAULT 0,
  icms_aliquota numeric DEFAULT 0,
  icms_valor numeric DEFAULT 0,
  icms_reducao numeric DEFAULT 0,
  valor_desoneracao_beneficio numeric DEFAULT 0,
  motivo_desoneracao varchar(2),
  pis_cst varchar(2),
  pis_base numeric DEFAULT 0,
  pis_aliquota numeric DEFAULT 0,
  pis_valor numeric DEFAULT 0,
  cofins_cst varchar(2),
  cofins_base numeric DEFAULT 0,
  cofins_aliquota numeric DEFAULT 0,
  cofins_valor numeric DEFAULT 0,
  valor_imposto_aproximado numeric DEFAULT 0,
  valor_total_tributos numeric DEFAULT 0,
  icms_modalidade_st numeric,
  icms_mva_st numeric,
  icms_base_st numeric DEFAULT 0,
  icms_aliquota_st numeric DEFAULT 0,
  icms_valor_st numeric DEFAULT 0,
  icms_aliquota_st_consumidor numeric,
  icms_aliquota_credito_sn numeric DEFAULT 0,
  icms_valor_credito_sn numeric DEFAULT 0,
  ipi_valor numeric DEFAULT 0,
  CONSTRAINT cupom_item_pkey PRIMARY KEY (id_cupom_item)
);

COMMENT ON COLUMN kaldo_pdv.cupom_item.valor_acrescimo_venda IS
  'The item''s share of an addition made to the whole sale, beside valor_desconto_venda; the CF-e item''s other charges add it to the item''s own.';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_modalidade_st IS 'ICMS ST base modality of the item (modBCST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_mva_st IS 'ICMS ST added-value margin of the item, percent (pMVAST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_base_st IS 'ICMS ST base of the item (vBCST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_aliquota_st IS 'ICMS ST rate of the item, percent (pICMSST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_valor_st IS 'ICMS ST value of the item (vICMSST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_aliquota_st_consumidor IS 'Rate borne by the final consumer on an item whose ST was retained before (pST)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_aliquota_credito_sn IS 'Simples Nacional ICMS credit rate of the item, percent (pCredSN)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.icms_valor_credito_sn IS 'Simples Nacional ICMS credit value of the item (vCredICMSSN)';
COMMENT ON COLUMN kaldo_pdv.cupom_item.ipi_valor IS 'IPI value of the item, summed into the document''s IPI total';
