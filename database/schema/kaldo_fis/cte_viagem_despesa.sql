-- Expenses of a trip; an expense charged to an incoming item points at the
-- distribution line it became.
CREATE TABLE kaldo_fis.cte_viagem_despesa (
  id_cte_viagem_despesa numeric NOT NULL,
  id_cte_viagem numeric NOT NULL,
  descricao varchar(100),
  valor numeric,
  id_objeto_custo_item_entrada numeric,
  -- the supplier who charges it, the vehicle asset, the ledger account and
  -- cost object it goes to, its fuel quantity and its value
  codigo_fornecedor numeric,
  id_bem numeric,
  codigo_conta_contabil numeric,
  codigo_objeto_custo numeric,
  quantidade numeric,
  despesa_valor numeric,
  CONSTRAINT cte_viagem_despesa_pkey PRIMARY KEY (id_cte_viagem_despesa)
);
