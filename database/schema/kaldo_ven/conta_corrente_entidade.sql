-- Entity current-account rows of a note (their document is the note number).
CREATE TABLE kaldo_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric NOT NULL,
  sequencial_nota_saida numeric,
  documento varchar(20),
  CONSTRAINT conta_corrente_entidade_pkey PRIMARY KEY (id_conta_corrente_entidade)
);
