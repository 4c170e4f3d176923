-- Reasons an order is cancelled for; reason 1 is the system's own and is
-- never offered to the user.
CREATE TABLE kaldo_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT motivo_cancelamento_pkey PRIMARY KEY (sequencial_motivo_cancelamento)
);
