-- Freight letters (carta frete) of the CT-e of subcontracted trips: the value
-- agreed with the subcontracted carrier, the advance paid and the tolerance
-- of the delivered quantity.
CREATE TABLE kaldo_fis.cte_carta_frete (
  sequencial_carta_frete numeric NOT NULL,
  id_cte numeric NOT NULL,
  serie varchar(3),
  numero_carta_frete numeric,
  data_emissao timestamp(0),
  valor_combinado numeric,
  valor_adiantamento numeric,
  quantidade_entregue numeric,
  percentual_tolerancia numeric,
  tipo_tolerancia varchar(20),
  outros_descontos numeric,
  valor_subcontratacao numeric,  -- the value paid to the subcontracted carrier
  CONSTRAINT cte_carta_frete_pkey PRIMARY KEY (sequencial_carta_frete)
);
CREATE INDEX cte_carta_frete_cte ON kaldo_fis.cte_carta_frete USING btree (id_cte);
