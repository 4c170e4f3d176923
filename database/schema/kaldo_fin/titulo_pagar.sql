CREATE SEQUENCE kaldo_fin.sq_titulo_pagar START WITH 900000;

CREATE TABLE kaldo_fin.titulo_pagar (
  sequencial_titulo_pagar numeric NOT NULL,
  numero_titulo varchar(30),
  sequencial_nota_saida numeric,
  data_emissao timestamp(0),
  data_vencimento timestamp(0),
  codigo_empresa numeric,
  codigo_fornecedor numeric,
  valor numeric,
  codigo_objeto_custo numeric,
  codigo_empenho numeric,
  observacao varchar(1024),
  -- titles of an incoming note
  sequencial_nota_entrada numeric,
  data_vencimento_original timestamp(0),
  origem varchar(1),
  CONSTRAINT titulo_pagar_pkey PRIMARY KEY (sequencial_titulo_pagar)
);
