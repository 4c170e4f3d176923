-- Milk types of the cooperative: the text the incoming note shows and
-- whether they appear on it.
CREATE TABLE kaldo_coop.leite (
  id_leite numeric NOT NULL,
  descricao varchar(60),
  descricao_faturamento varchar(120),
  imprime_nota numeric,
  CONSTRAINT leite_pkey PRIMARY KEY (id_leite)
);
