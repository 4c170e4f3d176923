-- Cargo manifests: the outgoing notes that travel under one freight bill.
CREATE SEQUENCE kaldo_pec.sq_manifesto_carga;
CREATE TABLE kaldo_pec.manifesto_carga (
  id_manifesto_carga numeric NOT NULL,
  numero_manifesto numeric,
  data_emissao timestamp(0),
  situacao varchar(1),            -- G generated, I printed, C cancelled
  usuario_emissao varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento timestamp(0),
  motivo_cancelamento varchar(200),
  usuario_reemissao varchar(30),
  observacao varchar(500),
  id_frete_ctrc numeric,
  codigo_empresa numeric,
  CONSTRAINT manifesto_carga_pkey PRIMARY KEY (id_manifesto_carga)
);
CREATE INDEX manifesto_carga_frete ON kaldo_pec.manifesto_carga (id_frete_ctrc);
