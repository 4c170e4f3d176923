-- Freight bills of the notes of a load list ('A' authorised); the load-list
-- list counts them per load list through its notes.
CREATE TABLE kaldo_fis.cte (
  id_cte numeric NOT NULL,
  sequencial_nota_saida numeric,
  situacao varchar(1),
  chave_acesso varchar(44),
  observacoes_gerais text,
  CONSTRAINT cte_pkey PRIMARY KEY (id_cte)
);
