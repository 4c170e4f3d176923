CREATE TABLE kaldo_ven.layout_imp_campo (
  id_layout_imp_campo numeric NOT NULL,
  id_layout_imp_registro numeric,
  nome varchar(30),
  posicao_inicial numeric,
  tamanho numeric,
  CONSTRAINT layout_imp_campo_pkey PRIMARY KEY (id_layout_imp_campo)
);
