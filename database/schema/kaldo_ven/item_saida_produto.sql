CREATE SEQUENCE kaldo_ven.sq_item_saida_produto START WITH 900000;

-- Outgoing and service items the regeneration reads by origin.
-- Items of an outgoing note and their batches.
CREATE TABLE kaldo_ven.item_saida_produto (
  id_item_saida_produto numeric NOT NULL,
  sequencial_nota_saida numeric,
  sequencial_produto numeric,
  quantidade numeric,
  valor_unitario numeric,
  tipo_unidade_medida varchar(1),
  desconto numeric,
  peso numeric,
  valor_unitario_pauta numeric,
  codigo_situacao_tributaria varchar(3),
  codigo_natureza_operacao numeric,
  sequencial_item_pedido numeric,
  valor_ipi numeric,
  aliquota_ipi numeric,
  desconto_item numeric,
  aliquota_frete numeric,
  situacao_tributaria_icms numeric,
  modalidade_icms numeric,
  base_calculo_icms numeric,
  aliquota_icms_nfe numeric,
  valor_icms_nfe numeric,
  modalidade_icms_st numeric,
  aliquota_reducao numeric,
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
  codigo_unidade_medida varchar(6),
  aliquota_icms numeric,
  base_calculo numeric,  -- the item's ICMS base, before the group's reduction
  sequencial_conta_corrente numeric,
  CONSTRAINT item_saida_produto_pkey PRIMARY KEY (id_item_saida_produto)
);
CREATE INDEX item_saida_produto_nota ON kaldo_ven.item_saida_produto USING btree (sequencial_nota_saida);

