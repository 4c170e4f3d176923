-- Credit-analysis types of customers; SUPPLIER_ENVIO_NFE_FSDA 1: Supplier Pay
-- invoices an FS-DA note before it is authorised.
CREATE TABLE kaldo_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric NOT NULL,
  descricao varchar(100),
  supplier_envio_nfe_fsda numeric DEFAULT 0,
  supplier_logotipo bytea,
  CONSTRAINT tipo_analise_credito_pkey PRIMARY KEY (id_tipo_analise_credito)
);
