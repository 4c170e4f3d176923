CREATE SEQUENCE kaldo_nfe.sq_nota_fiscal START WITH 900000;

-- KALDO_NFE: the electronic invoice of an outgoing note, as the boleto release reads it.
CREATE TABLE kaldo_nfe.nota_fiscal (
  id_nota_fiscal numeric NOT NULL,
  situacao varchar(1),  -- 'A' authorised
  forma_emissao numeric,
  codigo_empresa numeric,
  tipo_documento numeric,  -- 1 outgoing
  origem varchar(3),  -- F, A, ES, FE, FEA, FEM, DS, DE
  sequencial_nota numeric,
  especie varchar(5),
  serie varchar(5),
  numero_documento numeric,
  chave_acesso varchar(44),
  protocolo varchar(30),
  data_autorizacao timestamp(0),
  protocolo_cancelamento varchar(30),
  data_cancelamento timestamp(0),
  codigo_destinatario numeric,
  data_emissao timestamp(0),
  data_saida_entrada timestamp(0),
  valor_total numeric,
  peso_bruto numeric,
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  id_modelo_documento numeric,
  codigo_entidade_dest numeric,
  nome_dest varchar(100),
  linha_digitavel varchar(60),
  usuario_transmissao varchar(30),
  numero_protocolo varchar(30),
  arquivo_nfe text,
  arquivo_tx2 text,
  xml_cancelamento text,
  numero_protocolo_cancelamento varchar(30),
  justificativa_cancelamento varchar(255),
  contingencia_justificativa varchar(255),
  contingencia_data timestamp(0),
  senha_chave_acesso varchar(8),
  natureza_operacao varchar(60),
  finalidade_emissao numeric,  -- 1 normal, 2 complementary, 3 adjustment, 4 return
  id_entidade_dest numeric,
  sequencial_transportadora numeric,
  modalidade_frete numeric,
  placa_veiculo varchar(10),
  uf_placa varchar(2),
  rntc varchar(20),
  sequencial_romaneio numeric,
  emitente numeric,  -- 1 issued by the other party
  tipo_devolucao varchar(1),
  forma_pgto_sefaz varchar(2),
  desc_meio_pagamento_sefaz varchar(60),
  categoria numeric,  -- order category
  consumidor_final numeric,
  utiliza_intermediador numeric,
  informacoes_complementares varchar(4000),
  valor_base_icms numeric,
  valor_icms numeric,
  valor_fcp numeric,
  valor_base_st numeric,
  valor_st numeric,
  valor_fcpst numeric,
  valor_fcpst_ret numeric,
  valor_produtos numeric,
  valor_frete numeric,
  valor_seguro numeric,
  valor_desconto numeric,
  valor_ipi numeric,
  valor_pis numeric,
  valor_cofins numeric,
  valor_outras numeric,
  valor_tributos numeric,
  valor_icms_uf_dest numeric,
  valor_fcp_uf_dest numeric,
  valor_icms_uf_remet numeric,
  valor_icms_retido_transp numeric,
  valor_servico_transp numeric,
  quantidade_volumes numeric,
  peso_liquido numeric,
  id_integracao_monitoramento numeric,
  inscricao_subst_tributario varchar(20),
  supplier_pay_data_cancelada timestamp(0),  -- when Supplier Pay cancelled the note's invoicing
  base_icms_retido_transp numeric,
  aliquota_icms_retido_transp numeric,
  cfop_transp varchar(4),
  codigo_municipio_fg_transp varchar(7),
  CONSTRAINT nota_fiscal_pkey PRIMARY KEY (id_nota_fiscal)
);

COMMENT ON COLUMN kaldo_nfe.nota_fiscal.base_icms_retido_transp IS 'Base of the ICMS retained on the transport service (vBCRet of the transport group)';
COMMENT ON COLUMN kaldo_nfe.nota_fiscal.aliquota_icms_retido_transp IS 'Rate of the ICMS retained on the transport service (pICMSRet)';
COMMENT ON COLUMN kaldo_nfe.nota_fiscal.cfop_transp IS 'CFOP of the transport service whose ICMS is retained';
COMMENT ON COLUMN kaldo_nfe.nota_fiscal.codigo_municipio_fg_transp IS 'IBGE code of the town where the retained transport ICMS arises (cMunFG of the transport group)';
