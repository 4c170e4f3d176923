-- Sales agents' commission entries: one per commission credited ("C") or
-- debited for an order, note or receivable title, with the payable title that
-- pays it.
CREATE TABLE kaldo_fin.conta_corrente_agente (
  id_conta_corrente_agente numeric NOT NULL,
  codigo_empresa numeric,
  codigo_representante numeric,
  data_criacao timestamp(0),
  data timestamp(0),
  status varchar(1),
  sequencial_especie_comissao numeric,
  documento varchar(30),
  valor_base numeric,
  aliquota_comissao numeric,
  valor numeric,
  id_tipo_comissao numeric,
  operacao varchar(1),
  sequencial_pedido numeric,
  codigo_instrucao_cobranca numeric,
  sequencial_titulo_receber numeric,
  sequencial_titulo_pagar numeric,
  id_historico_calculo_comissao numeric,
  -- order detail screen
  sequencial_titulo_liberacao numeric,
  -- how the row was released ("D" a commission taken back) and who made it
  tipo_liberacao varchar(1),
  usuario varchar(30),
  CONSTRAINT conta_corrente_agente_pkey PRIMARY KEY (id_conta_corrente_agente)
);
CREATE INDEX conta_corrente_agente_titulo ON kaldo_fin.conta_corrente_agente USING btree (sequencial_titulo_receber);
