-- The import-declaration additions of an incoming note's item.
CREATE SEQUENCE kaldo_mat.sq_item_entrada_adicao START WITH 900000;

CREATE TABLE kaldo_mat.item_entrada_adicao (
  id_item_entrada_adicao numeric NOT NULL,
  sequencial_item_entrada numeric NOT NULL,
  numero_adicao numeric,
  sequencial_adicao numeric,
  codigo_fabricante numeric,  -- the maker's entity (KALDO_MAT.FORNECEDOR.ID_ENTIDADE)
  valor_desconto numeric,
  desconto numeric,
  CONSTRAINT item_entrada_adicao_pkey PRIMARY KEY (id_item_entrada_adicao)
);
CREATE INDEX item_entrada_adicao_item ON kaldo_mat.item_entrada_adicao USING btree (sequencial_item_entrada);
