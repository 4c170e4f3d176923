-- Settlement kinds; TIPO: C post-dated cheque, B bank, N cancellation,
-- F payroll discount, D cash, V conversion. GERAR_ESTORNO_COMISSAO 2: a
-- conversion settled with it moves the commission to its destination titles.
-- PAGAR 1: the kind pays payable titles (the receipts propose only those).
CREATE TABLE kaldo_fin.tipo_baixa (
  codigo_tipo_baixa numeric NOT NULL,
  descricao varchar(60),
  tipo varchar(1),
  receber numeric,
  gerar_estorno_comissao numeric,
  codigo_historico_bancario numeric,
  sequencial_conta_corrente numeric,
  permite_alterar_conta numeric,
  permite_alterar_historico numeric,
  pagar numeric,
  CONSTRAINT tipo_baixa_pkey PRIMARY KEY (codigo_tipo_baixa)
);
