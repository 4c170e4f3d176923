CREATE SEQUENCE kaldo_ven.sq_romaneio_divergencia START WITH 27000;

CREATE TABLE kaldo_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric NOT NULL,
  sequencial_romaneio numeric,
  tipo varchar(1),
  linha numeric,
  sequencial_pedido numeric,
  codigo_produto varchar(20),
  descricao varchar(400),
  CONSTRAINT romaneio_divergencia_pkey PRIMARY KEY (id_romaneio_divergencia)
);
