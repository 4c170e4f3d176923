CREATE SEQUENCE kaldo_fin.sq_tipo_codbar;

-- The barcode types of a bank: how the boletos it issues are cut into the
-- columns of a payment (the field configurations of config_boleto).
CREATE TABLE kaldo_fin.tipo_codbar (
  id_tipo_codbar numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_tipo_codbar'::regclass),
  codigo_banco numeric,
  descricao varchar(100),
  codigo_barra_padrao numeric,  -- 1: the bank's default type
  CONSTRAINT tipo_codbar_pkey PRIMARY KEY (id_tipo_codbar)
);
CREATE INDEX tipo_codbar_banco ON kaldo_fin.tipo_codbar (codigo_banco);
