-- The financial distribution of an incoming note's items: commitment
-- (ledger account), cost object and value per material and warehouse.
CREATE SEQUENCE kaldo_mat.sq_objeto_custo_item_entrada START WITH 900000;

CREATE TABLE kaldo_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  codigo_material numeric,
  codigo_almoxarifado numeric,
  codigo_objeto_custo numeric,
  codigo_empenho numeric,
  valor numeric,
  quantidade_os_manutencao numeric,
  id_bem numeric,
  -- Fleet fuel data and the maintenance (industrial) or fleet service order.
  quantidade_combustivel numeric,
  km_atual numeric,
  num_os_manutencao_industrial numeric,
  num_os_frotas numeric,
  CONSTRAINT objeto_custo_item_entrada_pkey PRIMARY KEY (id_objeto_custo_item_entrada)
);
CREATE INDEX objeto_custo_item_entrada_nota ON kaldo_mat.objeto_custo_item_entrada USING btree (sequencial_nota_entrada);
