-- One submission of an incoming note's warnings to the approval workflow:
-- SITUACAO "P" pending when submitted; "A" approved, "R" rejected and "V" seen
-- are set by the workflow outside the detail screen. Who submitted, when and
-- the pending state come from the defaults: users insert neither.
CREATE SEQUENCE kaldo_mat.sq_aprovacao_diverg_workflow START WITH 900000;

CREATE TABLE kaldo_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  data timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario varchar(30) DEFAULT upper(session_user),
  situacao varchar(1) DEFAULT 'P',
  justificativa varchar(4000),
  CONSTRAINT aprovacao_divergencia_workflow_pkey PRIMARY KEY (id_aprovacao_diverg_workflow)
);
CREATE INDEX aprovacao_divergencia_workflow_nota ON kaldo_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);
