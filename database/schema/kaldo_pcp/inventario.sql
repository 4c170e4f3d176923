-- Stock inventories of a warehouse; SITUACAO 2 finished. Its products in inventario_produto.sql.
CREATE TABLE kaldo_pcp.inventario (
  id_inventario numeric NOT NULL,
  codigo_almoxarifado numeric,
  situacao numeric,
  data_criacao timestamp(0),
  data_base_estoque timestamp(0),
  data_fim_contagem timestamp(0),
  CONSTRAINT inventario_pkey PRIMARY KEY (id_inventario)
);
