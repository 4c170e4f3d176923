-- Collection settings of an account kept apart (the stand-alone query reads them).
CREATE TABLE kaldo_fin.parametros_cobranca (
  sequencial_conta_corrente numeric NOT NULL,
  operacao_daycoval varchar(10),
  codigo_cedente_daycoval varchar(20),
  digito_cedente_daycoval varchar(2),
  CONSTRAINT parametros_cobranca_pkey PRIMARY KEY (sequencial_conta_corrente)
);
