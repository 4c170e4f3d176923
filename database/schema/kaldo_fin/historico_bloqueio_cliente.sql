CREATE SEQUENCE kaldo_fin.sq_historico_bloqueio_cliente;

CREATE TABLE kaldo_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric NOT NULL,
  codigo_cliente numeric,
  data timestamp(0),
  motivo varchar(100),
  tipo varchar(1),
  usuario varchar(30),
  tipo_motivo numeric,
  CONSTRAINT historico_bloqueio_cliente_pkey PRIMARY KEY (id_historico_bloqueio)
);
