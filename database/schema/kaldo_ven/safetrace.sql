-- KALDO_VEN: the traceability export of a loading: the document stored with
-- its last exported order and the loading's situation ("E" sent, "P" pending).
CREATE SEQUENCE kaldo_ven.sq_safetrace;

CREATE TABLE kaldo_ven.safetrace (
  id_safetrace numeric NOT NULL,
  sequencial_romaneio numeric,
  xml_remessa text,
  data_geracao timestamp(0),
  usuario_geracao varchar(30),
  situacao varchar(1),
  enviado_manual numeric,
  data_envio timestamp(0),
  usuario_envio varchar(30),
  CONSTRAINT safetrace_pkey PRIMARY KEY (id_safetrace)
);
CREATE INDEX safetrace_romaneio ON kaldo_ven.safetrace USING btree (sequencial_romaneio);
