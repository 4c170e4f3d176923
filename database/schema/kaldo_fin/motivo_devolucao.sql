CREATE TABLE kaldo_fin.motivo_devolucao (
  id_motivo_devolucao numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT motivo_devolucao_pkey PRIMARY KEY (id_motivo_devolucao)
);
