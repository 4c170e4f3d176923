-- Entity current-account rows of a note (their document is the note number).
CREATE TABLE kaldo_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric NOT NULL,
  sequencial_nota_saida numeric,
  documento varchar(20),
  -- Purchase commission ("CG") and purchase freight ("FG") closings of an
  -- entity, which an incoming note settles.
  id_entidade numeric,
  sequencial_especie_comissao numeric,
  sequencial_titulo_pagar numeric,
  data_criacao timestamp(0),
  tipo varchar(2),
  id_historico_comissao_entidade numeric,
  origem varchar(1),
  valor numeric,
  CONSTRAINT conta_corrente_entidade_pkey PRIMARY KEY (id_conta_corrente_entidade)
);
