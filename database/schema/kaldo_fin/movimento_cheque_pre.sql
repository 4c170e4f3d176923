CREATE TABLE kaldo_fin.movimento_cheque_pre (
  id_movimento_cheque_pre numeric NOT NULL,
  sequencial_cheque_pre numeric,
  tipo numeric,
  id_motivo_devolucao numeric,
  CONSTRAINT movimento_cheque_pre_pkey PRIMARY KEY (id_movimento_cheque_pre)
);
