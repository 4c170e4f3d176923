-- Slaughter transfer orders that close load lists by themselves.
-- Slaughter transfer orders that close a load list by themselves.
CREATE TABLE kaldo_pcp.ordem_transferencia (
  id_ordem_transferencia numeric NOT NULL,
  transf_romaneio numeric,
  -- order detail screen
  transf_sequencial_pedido numeric,
  CONSTRAINT ordem_transferencia_pkey PRIMARY KEY (id_ordem_transferencia)
);
