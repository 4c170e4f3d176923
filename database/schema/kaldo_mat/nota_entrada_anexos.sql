CREATE SEQUENCE kaldo_mat.sq_nota_entrada_anexos;

-- Files attached to an incoming invoice, their bytes in ARQUIVO.
CREATE TABLE kaldo_mat.nota_entrada_anexos (
  id_nota_entrada_anexos numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  descricao varchar(250),
  nome_arquivo varchar(250),
  arquivo bytea,
  CONSTRAINT nota_entrada_anexos_pkey PRIMARY KEY (id_nota_entrada_anexos)
);
CREATE INDEX nota_entrada_anexos_nota ON kaldo_mat.nota_entrada_anexos USING btree (sequencial_nota_entrada);
