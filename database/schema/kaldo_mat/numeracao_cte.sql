-- Ours: the last CT-e number of each company, the counter behind
-- kaldo_mat.gerar_numero_cte (whose inner working the original keeps to itself).
CREATE TABLE kaldo_mat.numeracao_cte (
  codigo_empresa numeric NOT NULL,
  ultimo_numero numeric NOT NULL,
  CONSTRAINT numeracao_cte_pkey PRIMARY KEY (codigo_empresa)
);
