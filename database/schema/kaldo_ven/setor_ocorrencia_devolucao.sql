-- The sectors a return occurrence is charged to.
CREATE TABLE kaldo_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT setor_ocorrencia_devolucao_pkey PRIMARY KEY (id_setor_ocorrencia_devolucao)
);
