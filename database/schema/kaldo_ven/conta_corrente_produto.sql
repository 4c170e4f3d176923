CREATE TABLE kaldo_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric NOT NULL,
  sequencial_produto numeric,
  documento numeric,
  operacao varchar(1),
  quantidade numeric,
  quantidade2 numeric,
  id_tipo_movimentacao numeric,
  id_pesagem_desossa numeric,
  CONSTRAINT conta_corrente_produto_pkey PRIMARY KEY (sequencial_conta_corrente)
);
