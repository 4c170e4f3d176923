CREATE SEQUENCE kaldo_ven.sq_envio_arquivo_faturamento;

CREATE TABLE kaldo_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_envio_arquivo_faturamento'::regclass),
  sequencial_pedido numeric,
  situacao_envio numeric,
  CONSTRAINT envio_arquivo_faturamento_pkey PRIMARY KEY (id_envio_arquivo_faturamento)
);
