-- Trips of a carrier: plate and driver a freight bill's trip must match.
CREATE TABLE kaldo_ven.viagem_transportadora (
  id_viagem_transportadora numeric NOT NULL,
  codigo_empresa numeric,
  data timestamp(0),
  placa_veiculo varchar(10),
  codigo_motorista numeric,
  data_fechamento_frete timestamp(0),
  CONSTRAINT viagem_transportadora_pkey PRIMARY KEY (id_viagem_transportadora)
);
