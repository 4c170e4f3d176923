-- Per agent and company: the days an open order waits before its automatic
-- cancellation, in place of the company's DIAS_CANCELAMENTO_PEDIDO.
CREATE TABLE kaldo_ven.parametros_excecao_agente_can (
  codigo_empresa numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  dias_cancelamento numeric,
  CONSTRAINT parametros_excecao_agente_can_pkey PRIMARY KEY (codigo_empresa, codigo_representante)
);
