-- Borderos: titles sold to a factoring company or pledged to a bank, with the
-- negotiation's rates and values. SEQUENCIAL_AGENCIA names the bank account
-- (KALDO_FIN.CONTA_CORRENTE) the bordero was negotiated through.
CREATE TABLE kaldo_fin.bordero (
  sequencial_bordero numeric NOT NULL,
  data timestamp(0),
  taxa numeric,
  custo_registro numeric,
  codigo_banco numeric,
  codigo_factoring numeric,
  codigo_empresa_coligada numeric,
  codigo_empresa numeric,
  codigo_representante numeric,
  sequencial_agencia numeric,
  id_produto_financeiro numeric,
  valor_bruto numeric,
  valor_juros numeric,
  valor_tarifa numeric,
  recompra numeric,
  outras_taxas numeric,
  valor_liquido numeric,
  CONSTRAINT bordero_pkey PRIMARY KEY (sequencial_bordero)
);
