-- The CFOP of a freight bill by the states of sender and recipient.
CREATE TABLE kaldo_ven.natureza_operacao_frete (
  id_natureza_operacao_frete numeric NOT NULL,
  codigo_empresa numeric,
  uf_remetente varchar(2),
  uf_destinatario varchar(2),
  codigo_natureza_operacao numeric,
  CONSTRAINT natureza_operacao_frete_pkey PRIMARY KEY (id_natureza_operacao_frete)
);
