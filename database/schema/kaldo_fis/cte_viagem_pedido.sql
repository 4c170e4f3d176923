-- Orders carried on a trip and the CT-e issued for each.
CREATE TABLE kaldo_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric NOT NULL,
  id_cte_viagem numeric NOT NULL REFERENCES kaldo_fis.cte_viagem (id_cte_viagem),
  sequencial_pedido numeric,
  id_cte numeric,
  id_categoria_cte numeric,
  -- The freight letter's values of the order: subcontracted total and the
  -- discounts (letter insurance, toll, INSS, SEST/SENAT, IRRF).
  total_subcontratacao numeric,
  valor_seguro numeric,
  valor_pedagio numeric,
  valor_inss numeric,
  valor_sistsenat numeric,
  valor_irrf numeric,
  sequencial_nota_saida numeric,
  CONSTRAINT cte_viagem_pedido_pkey PRIMARY KEY (id_cte_viagem_pedido)
);
CREATE INDEX cte_viagem_pedido_viagem ON kaldo_fis.cte_viagem_pedido USING btree (id_cte_viagem);
CREATE INDEX cte_viagem_pedido_pedido ON kaldo_fis.cte_viagem_pedido USING btree (sequencial_pedido);
