CREATE TABLE kaldo_fin.cheque_pre (
  sequencial_cheque_pre numeric NOT NULL,
  codigo_cliente numeric,
  codigo_empresa numeric,
  numero_cheque varchar(20),
  data_vencimento timestamp(0),
  data_baixa timestamp(0),
  valor numeric,
  codigo_banco numeric,
  codigo_agencia varchar(10),
  numero_conta varchar(20),
  CONSTRAINT cheque_pre_pkey PRIMARY KEY (sequencial_cheque_pre)
);
