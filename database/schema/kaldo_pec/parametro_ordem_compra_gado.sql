-- Cattle purchase orders: collection guides, settlements and their notes.
CREATE TABLE kaldo_pec.parametro_ordem_compra_gado (
  codigo_empresa numeric NOT NULL,
  informar_guia_recolhimento numeric,
  CONSTRAINT parametro_ordem_compra_gado_pkey PRIMARY KEY (codigo_empresa)
);
