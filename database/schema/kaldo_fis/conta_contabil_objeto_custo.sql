-- The cost objects a ledger account may be apportioned to.
CREATE TABLE kaldo_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric NOT NULL,
  codigo_objeto_custo numeric NOT NULL,
  CONSTRAINT conta_contabil_objeto_custo_pkey PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
