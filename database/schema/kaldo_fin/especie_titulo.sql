-- Species of receivable and payable titles.
CREATE TABLE kaldo_fin.especie_titulo (
  sequencial_especie_titulo numeric NOT NULL,
  codigo_especie varchar(10),
  descricao varchar(60),
  -- 1: titles of this species go to the bank in a remittance.
  remessa_bancaria numeric,
  -- 1: payable titles of this species need a financial distribution.
  obrigatorio_rateio_custo_pagar numeric,
  -- 1: payable titles of this species go through the financial approval
  necessita_aprovacao numeric,
  CONSTRAINT especie_titulo_pkey PRIMARY KEY (sequencial_especie_titulo)
);
