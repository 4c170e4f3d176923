CREATE TABLE kaldo_mat.item_entrada (
  sequencial_item_entrada numeric NOT NULL,
  sequencial_nota_entrada numeric,
  valor_total numeric,
  desconto_nota numeric,  -- the item's share of the note's discount
  despesas_acessorias numeric,
  codigo_material numeric,
  quantidade numeric,
  valor_icms_st_retido numeric,
  base_calculo_icms_st_retido numeric,
  CONSTRAINT item_entrada_pkey PRIMARY KEY (sequencial_item_entrada)
);
