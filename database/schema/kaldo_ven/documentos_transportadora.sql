-- The declaration a paying entity requires of the carrier, per company: a
-- document model printed with the CT-e.
CREATE TABLE kaldo_ven.documentos_transportadora (
  id_documento_transportadora numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  id_entidade numeric NOT NULL,
  id_modelo_documento numeric NOT NULL REFERENCES kaldo.modelo_documento (id_modelo_documento),
  CONSTRAINT documentos_transportadora_pkey PRIMARY KEY (id_documento_transportadora)
);
