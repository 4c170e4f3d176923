-- A load list's sending to the freight platform: its protocol and situation
-- there, its MDF-e and its cancellation. Cancelled rows ('C') stay.
CREATE SEQUENCE kaldo_ven.sq_romaneio_multicte;
CREATE TABLE kaldo_ven.romaneio_multicte (
  id_romaneio_multicte numeric NOT NULL,
  sequencial_romaneio numeric,
  protocolo_integracao numeric,
  situacao_carga_multicte varchar(40),
  mdfe_numero numeric,
  mdfe_serie numeric,
  mdfe_chave_acesso varchar(44),
  mdfe_data_emissao timestamp(0),
  mdfe_situacao varchar(1),
  mdfe_pdf bytea,
  situacao_cancelamento varchar(1),
  data_cancelamento timestamp(0),
  usuario_cancelamento varchar(100),
  motivo_cancelamento varchar(4000),
  motivo_rejeicao_cancelamento varchar(4000),
  CONSTRAINT romaneio_multicte_pkey PRIMARY KEY (id_romaneio_multicte)
);
CREATE INDEX romaneio_multicte_romaneio ON kaldo_ven.romaneio_multicte (sequencial_romaneio);
