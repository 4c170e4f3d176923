-- Stands in for the documents an outgoing note refers to by access key (the
-- NF-e reference tags of the outgoing-documents query).
CREATE TABLE kaldo_mat.nota_saida_documentos (
  id_nota_fiscal numeric NOT NULL,
  chave_acesso varchar(44) NOT NULL
);
