CREATE SEQUENCE kaldo_fin.sq_config_boleto;

-- One field of a barcode type: the characters taken from the barcode (tipo 0)
-- or the digitable line (tipo 1) into a column of the payment; several rows
-- naming one column are joined in ordem.
CREATE TABLE kaldo_fin.config_boleto (
  sequencial_config_boleto numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_config_boleto'::regclass),
  id_tipo_codbar numeric,
  codigo_banco numeric,
  ordem numeric,
  descricao varchar(100),
  nome_campo varchar(30),  -- a column of titulo_pagar_modalidade, upper case
  posicao numeric,         -- first character, from 1
  tamanho numeric,
  tipo numeric,            -- 0 barcode, 1 digitable line
  CONSTRAINT config_boleto_pkey PRIMARY KEY (sequencial_config_boleto)
);
CREATE INDEX config_boleto_tipo ON kaldo_fin.config_boleto (id_tipo_codbar, tipo);
