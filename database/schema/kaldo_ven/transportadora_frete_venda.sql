CREATE TABLE kaldo_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  sequencial_transportadora numeric NOT NULL,
  id_calculo_frete numeric,
  id_calculo_transbordo numeric,
  CONSTRAINT transportadora_frete_venda_pkey PRIMARY KEY (id_transportadora_frete_venda)
);
