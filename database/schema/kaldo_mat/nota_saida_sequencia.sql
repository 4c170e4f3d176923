-- KALDO_MAT.NOTA_SAIDA_SEQUENCIA: the last outgoing-note number of each company.
-- Layouts that number notes lock it in exclusive mode and take max + 1.
CREATE TABLE kaldo_mat.nota_saida_sequencia (
  codigo_empresa numeric NOT NULL,
  sequencia_nota numeric NOT NULL,
  CONSTRAINT nota_saida_sequencia_pkey PRIMARY KEY (codigo_empresa)
);
