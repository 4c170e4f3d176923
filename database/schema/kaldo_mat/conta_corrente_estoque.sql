-- The stock movements of materials (one row per movement).
CREATE TABLE kaldo_mat.conta_corrente_estoque (
  sequencial_estoque numeric NOT NULL,
  codigo_material numeric,
  codigo_almoxarifado numeric,
  codigo_empresa numeric,
  data_movimento timestamp(0),
  quantidade numeric,
  sequencial_nota_entrada numeric,
  CONSTRAINT conta_corrente_estoque_pkey PRIMARY KEY (sequencial_estoque)
);
