-- Approval workflows by base table (1: incoming-note divergences) and whether each is active.
CREATE TABLE kaldo_ger.grupo_workflow (
  id_grupo_workflow numeric NOT NULL,
  id_tabela_base numeric,
  ativo numeric DEFAULT 0,
  descricao varchar(100),
  CONSTRAINT grupo_workflow_pkey PRIMARY KEY (id_grupo_workflow)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_ger.grupo_workflow FROM kaldo_user;
