-- The block and release history of a material: the latest row (by date)
-- tells whether it is blocked ("B").
CREATE SEQUENCE kaldo_mat.sq_historico_bloqueio_material START WITH 900000;

CREATE TABLE kaldo_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_historico_bloqueio_material'),
  codigo_material numeric NOT NULL,
  data timestamp(0) NOT NULL,
  tipo varchar(1) NOT NULL,  -- "B" blocked, "L" released
  motivo varchar(200),
  CONSTRAINT historico_bloqueio_material_pkey PRIMARY KEY (id_historico_bloqueio_material)
);
