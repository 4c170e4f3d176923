-- Slaughter destination markets an order item may be bound to.
CREATE TABLE kaldo_pec.destino_abate (
  id_destino_abate numeric NOT NULL,
  descricao varchar(60),
  sigla varchar(10),
  ativo numeric,  -- 0: no longer offered (empty counts as active)
  CONSTRAINT destino_abate_pkey PRIMARY KEY (id_destino_abate)
);
