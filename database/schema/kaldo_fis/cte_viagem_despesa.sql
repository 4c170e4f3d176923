-- Expenses of a trip; an expense charged to an incoming item points at the
-- distribution line it became.
CREATE TABLE kaldo_fis.cte_viagem_despesa (
  id_cte_viagem_despesa numeric NOT NULL,
  id_cte_viagem numeric NOT NULL,
  descricao varchar(100),
  valor numeric,
  id_objeto_custo_item_entrada numeric,
  CONSTRAINT cte_viagem_despesa_pkey PRIMARY KEY (id_cte_viagem_despesa)
);
