-- Fiscal-book settings of a company: the folder under which the incoming
-- notes' XML files are exported (one folder per CNPJ and month beneath it).
CREATE TABLE kaldo_fis.parametro_livros (
  codigo_empresa numeric NOT NULL,
  caminho_base varchar(500),
  CONSTRAINT parametro_livros_pkey PRIMARY KEY (codigo_empresa)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.parametro_livros FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fis.parametro_livros TO kaldo_administrador;
