-- Items of a load list's multi CT-e integration ('I' integrated).
CREATE TABLE kaldo_ven.item_multicte (
  id_item_multicte numeric NOT NULL,
  sequencial_romaneio numeric,
  chave_acesso varchar(44),
  cte_situacao varchar(1),
  situacao varchar(1),
  CONSTRAINT item_multicte_pkey PRIMARY KEY (id_item_multicte)
);
