CREATE TABLE kaldo_pec.acerto (
  id_acerto numeric NOT NULL,
  id_ordem_compra_gado numeric,
  situacao varchar(1),  -- F closed
  CONSTRAINT acerto_pkey PRIMARY KEY (id_acerto)
);
