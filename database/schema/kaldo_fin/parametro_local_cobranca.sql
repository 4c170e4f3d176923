-- The billing location a user's payable titles of a company take.
CREATE TABLE kaldo_fin.parametro_local_cobranca (
  codigo_empresa numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  codigo_empresa_local numeric NOT NULL,
  CONSTRAINT parametro_local_cobranca_pkey PRIMARY KEY (codigo_empresa, usuario)
);
