-- Settlement kinds; TIPO: C post-dated cheque, B bank, N cancellation,
-- F payroll discount, D cash, V conversion.
CREATE TABLE kaldo_fin.tipo_baixa (
  codigo_tipo_baixa numeric NOT NULL,
  descricao varchar(60),
  tipo varchar(1),
  receber numeric,
  CONSTRAINT tipo_baixa_pkey PRIMARY KEY (codigo_tipo_baixa)
);
