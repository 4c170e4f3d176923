-- The incoming notes a return note gives back.
CREATE TABLE kaldo_mat.entrada_nota_devolucao (
  id_nota_devolucao numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  CONSTRAINT entrada_nota_devolucao_id_nota_devolucao_fkey FOREIGN KEY (id_nota_devolucao) REFERENCES kaldo_mat.nota_devolucao(id_nota_devolucao),
  CONSTRAINT entrada_nota_devolucao_pkey PRIMARY KEY (id_nota_devolucao, sequencial_nota_entrada)
);
