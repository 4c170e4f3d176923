-- Ours: the code table behind KALDO_FIS.V_TIPO_LIGACAO (connection types of an
-- energy note), listed by the energy data of a note.
CREATE TABLE kaldo_fis.tipo_ligacao_energia (
  codigo numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT tipo_ligacao_energia_pkey PRIMARY KEY (codigo)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.tipo_ligacao_energia FROM kaldo_user;
CREATE VIEW kaldo_fis.v_tipo_ligacao AS
  SELECT codigo, descricao FROM kaldo_fis.tipo_ligacao_energia;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.v_tipo_ligacao FROM kaldo_user;
