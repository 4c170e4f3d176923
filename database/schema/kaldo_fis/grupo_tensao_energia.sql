-- Ours: the code table behind KALDO_FIS.V_GRUPO_TENSAO (voltage groups of an
-- energy note), listed by the energy data of a note.
CREATE TABLE kaldo_fis.grupo_tensao_energia (
  codigo numeric NOT NULL,
  descricao varchar(80),
  CONSTRAINT grupo_tensao_energia_pkey PRIMARY KEY (codigo)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.grupo_tensao_energia FROM kaldo_user;
CREATE VIEW kaldo_fis.v_grupo_tensao AS
  SELECT codigo, descricao FROM kaldo_fis.grupo_tensao_energia;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.v_grupo_tensao FROM kaldo_user;
