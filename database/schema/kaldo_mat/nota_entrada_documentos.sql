-- Related incoming and outgoing documents of a note (their NF-e keys).
CREATE TABLE kaldo_mat.nota_entrada_documentos (
  id_nota_fiscal numeric NOT NULL,
  chave_acesso varchar(44) NOT NULL
);
