-- KALDO_MAT.NOTA_SAIDA_SEQUENCIA: the last outgoing-note number of each company.
-- Layouts that number notes lock it in exclusive mode and take max + 1.
CREATE TABLE IF NOT EXISTS kaldo_mat.nota_saida_sequencia (
  codigo_empresa numeric PRIMARY KEY,
  sequencia_nota numeric NOT NULL
);
