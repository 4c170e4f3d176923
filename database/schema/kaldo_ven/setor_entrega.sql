CREATE TABLE kaldo_ven.setor_entrega (
  id_setor_entrega numeric NOT NULL,
  codigo_setor_entrega numeric,
  descricao varchar(60),
  distancia_km numeric,
  CONSTRAINT setor_entrega_pkey PRIMARY KEY (id_setor_entrega)
);
