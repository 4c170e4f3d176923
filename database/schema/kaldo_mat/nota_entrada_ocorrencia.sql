-- A purchasing occurrence opened at the divergence console for an incoming
-- note; its items (nota_entrada_ocorr_item) are the divergences it resolves.
-- SITUACAO "P" pending, "A" awaiting approval, "R" resolved.
CREATE TABLE kaldo_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  situacao varchar(1) DEFAULT 'P',
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  CONSTRAINT nota_entrada_ocorrencia_pkey PRIMARY KEY (id_nota_entrada_ocorrencia)
);
CREATE INDEX nota_entrada_ocorrencia_nota ON kaldo_mat.nota_entrada_ocorrencia (sequencial_nota_entrada);
