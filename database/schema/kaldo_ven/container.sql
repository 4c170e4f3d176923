-- Containers of export orders; FATURAMENTO_ANTECIPADO <> 0: invoiced in advance.
CREATE SEQUENCE kaldo_ven.sq_container START WITH 900000;

CREATE TABLE kaldo_ven.container (
  id_container numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_container'::regclass),
  sequencial_pedido numeric,
  numero_container varchar(30),
  faturamento_antecipado numeric,
  valor_frete numeric,
  exportacao_indireta numeric,
  id_invoice numeric,
  valor_taxa_cambio numeric,
  CONSTRAINT container_pkey PRIMARY KEY (id_container)
);
