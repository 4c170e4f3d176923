CREATE TABLE kaldo_pec.recebimento_gado (
  id_recebimento_gado numeric NOT NULL,
  id_ordem_compra_gado numeric,
  sequencial_transportadora numeric,
  valor_frete numeric,
  data_emissao timestamp(0),  -- the day the cattle were received
  CONSTRAINT recebimento_gado_pkey PRIMARY KEY (id_recebimento_gado)
);
