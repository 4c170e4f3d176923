-- Files of a receivable title: the sheet sent for approval (a PDF). A send
-- rewrites the title's row, or adds one when the title has none.
CREATE SEQUENCE kaldo_fin.sq_titulo_receber_anexo;

CREATE TABLE kaldo_fin.titulo_receber_anexo (
  sequencial_titulo_receber numeric NOT NULL,
  nome_relatorio varchar(200),
  relatorio_aprovacao bytea,
  id_titulo_receber_anexo numeric NOT NULL,
  CONSTRAINT titulo_receber_anexo_pkey PRIMARY KEY (id_titulo_receber_anexo)
);
CREATE INDEX titulo_receber_anexo_titulo ON kaldo_fin.titulo_receber_anexo (sequencial_titulo_receber);
