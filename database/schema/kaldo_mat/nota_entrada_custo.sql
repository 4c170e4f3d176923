-- The cost distribution of an incoming note: its total over commitments,
-- cost objects and accounts; origem 'M' typed, 'A' generated.
CREATE SEQUENCE kaldo_mat.sq_nota_entrada_custo START WITH 900000;

CREATE TABLE kaldo_mat.nota_entrada_custo (
  id_nota_entrada_custo numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  codigo_conta_contabil numeric,
  valor numeric,
  origem varchar(1),
  CONSTRAINT nota_entrada_custo_pkey PRIMARY KEY (id_nota_entrada_custo)
);
CREATE INDEX nota_entrada_custo_nota ON kaldo_mat.nota_entrada_custo USING btree (sequencial_nota_entrada);
