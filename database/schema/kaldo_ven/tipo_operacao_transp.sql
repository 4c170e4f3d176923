CREATE TABLE kaldo_ven.tipo_operacao_transp (
  id_tipo_operacao_transp numeric NOT NULL,
  codigo_integracao_multicte varchar(10),
  descricao varchar(60),
  CONSTRAINT tipo_operacao_transp_pkey PRIMARY KEY (id_tipo_operacao_transp)
);
