CREATE SEQUENCE kaldo_ven.sq_item_multicte;
-- One order of a load list at the freight platform: its protocols, whether
-- its NF-e is integrated (1), the token of its NF-e XML and the CT-e the
-- platform returned for it.
CREATE TABLE kaldo_ven.item_multicte (
  id_item_multicte numeric NOT NULL,
  sequencial_romaneio numeric,
  cte_situacao varchar(1),
  sequencial_pedido numeric,
  integrado numeric DEFAULT 0,
  protocolo_integracao numeric,
  protocolo_integracao_carga numeric,
  token_nf varchar(200),
  cte_numero numeric,
  cte_serie numeric,
  cte_chave_acesso varchar(44),
  cte_data_emissao timestamp(0),
  cte_xml text,
  cte_pdf bytea,
  cte_log_erros varchar(4000),
  cte_finalizado numeric DEFAULT 0,
  CONSTRAINT item_multicte_pkey PRIMARY KEY (id_item_multicte)
);
