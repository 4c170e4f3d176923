-- Discount conditions: the discounts an order of a company, representative,
-- client, species and payment condition takes (a null matches any); with
-- INCLUIR_REDE 1 a condition of a head office holds for its branches too.
CREATE TABLE kaldo_ven.condicao_desconto (
  id_condicao_desconto numeric NOT NULL,
  codigo_empresa numeric,
  codigo_cliente numeric,
  codigo_representante numeric,
  sequencial_especie_cobranca numeric,
  sequencial_condicao_pagamento numeric,
  id_secao_comercial numeric,
  incluir_rede numeric,
  desconto_promocional numeric,
  desconto_promocional_ate numeric,
  desconto_especial numeric,
  desconto_especial_ate numeric,
  desconto_financeiro numeric,
  desconto_financeiro_ate numeric,
  desconto_financeiro_acrescido numeric,
  desconto_instrucao numeric,
  desconto_instrucao_acrescido numeric,
  CONSTRAINT condicao_desconto_pkey PRIMARY KEY (id_condicao_desconto)
);
