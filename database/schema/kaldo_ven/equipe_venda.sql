CREATE TABLE kaldo_ven.equipe_venda (
  id_equipe_venda numeric NOT NULL,
  codigo_equipe_venda numeric,
  descricao varchar(60),
  CONSTRAINT equipe_venda_pkey PRIMARY KEY (id_equipe_venda)
);
