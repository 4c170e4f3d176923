-- Groups of commitment accounts; TIPO "R" revenue, "I" non-operating, "D" expense.
CREATE TABLE kaldo_ger.grupo_empenho (
  codigo_grupo_empenho numeric NOT NULL,
  descricao varchar(100),
  tipo varchar(1),
  CONSTRAINT grupo_empenho_pkey PRIMARY KEY (codigo_grupo_empenho)
);
