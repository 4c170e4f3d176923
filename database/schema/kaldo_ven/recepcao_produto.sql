-- KALDO_VEN: product receptions (goods received against an incoming invoice)
-- and their items.
CREATE TABLE kaldo_ven.recepcao_produto (
  id_recepcao_produto numeric NOT NULL,
  numero_nota_entrada numeric,
  serie varchar(5),
  id_entidade numeric,
  CONSTRAINT recepcao_produto_pkey PRIMARY KEY (id_recepcao_produto)
);
CREATE TABLE kaldo_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric NOT NULL,
  id_recepcao_produto numeric,
  sequencial_produto numeric,
  peso numeric,
  quantidade numeric,
  codigo_almoxarifado numeric,
  CONSTRAINT item_recepcao_produto_pkey PRIMARY KEY (id_item_recepcao_produto),
  CONSTRAINT item_recepcao_produto_id_recepcao_produto_fkey FOREIGN KEY (id_recepcao_produto) REFERENCES kaldo_ven.recepcao_produto(id_recepcao_produto)
);
