-- The insurance rows of a trip order: the registration number written back
-- when the trip order's CT-e is registered with the same insurer.
CREATE TABLE kaldo_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric NOT NULL,
  id_cte_viagem_pedido numeric NOT NULL,
  id_seguradora numeric,
  numero_averbacao varchar(60),
  CONSTRAINT cte_viagem_pedido_seguro_pkey PRIMARY KEY (id_cte_viagem_pedido_seguro)
);
CREATE INDEX cte_viagem_pedido_seguro_pedido ON kaldo_fis.cte_viagem_pedido_seguro USING btree (id_cte_viagem_pedido);
