-- The stock rows of a material per warehouse; ativo = 0 switches the
-- material off in that warehouse.
CREATE TABLE kaldo_mat.estoque (
  codigo_material numeric NOT NULL,
  codigo_almoxarifado numeric NOT NULL,
  quantidade numeric DEFAULT 0,
  ativo numeric DEFAULT 1,
  CONSTRAINT estoque_pkey PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
