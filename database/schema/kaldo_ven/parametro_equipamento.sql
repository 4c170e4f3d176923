CREATE TABLE kaldo_ven.parametro_equipamento (
  codigo_equipamento numeric NOT NULL,
  codigo_motorista numeric,
  codigo_entregador numeric,
  CONSTRAINT parametro_equipamento_pkey PRIMARY KEY (codigo_equipamento)
);
