CREATE SEQUENCE kaldo_ven.sq_distribuicao_marchant_item START WITH 900000;

CREATE TABLE kaldo_ven.distribuicao_marchant_item (
  id_distribuicao_marchant_item numeric NOT NULL,
  id_distribuicao_marchant numeric,
  sequencial_produto numeric,
  quantidade numeric,
  peso_marchant numeric,
  valor_unitario numeric,
  CONSTRAINT distribuicao_marchant_item_pkey PRIMARY KEY (id_distribuicao_marchant_item)
);
