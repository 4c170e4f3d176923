-- The divergences the validation of an incoming note finds: TIPO "O"
-- obligatory, "A" warning; SITUACAO "R" once resolved.
CREATE SEQUENCE kaldo_mat.sq_nota_entrada_divergencia START WITH 900000;

CREATE TABLE kaldo_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  tipo varchar(1),
  tipo_divergencia varchar(2),
  situacao varchar(1),
  descricao varchar(4000),
  valor_a numeric,
  valor_b numeric,
  CONSTRAINT nota_entrada_divergencia_pkey PRIMARY KEY (id_nota_entrada_divergencia)
);
CREATE INDEX nota_entrada_divergencia_nota ON kaldo_mat.nota_entrada_divergencia (sequencial_nota_entrada);
