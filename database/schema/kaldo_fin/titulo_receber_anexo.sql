-- Files of a receivable title: the sheet sent for approval (a PDF).
CREATE TABLE kaldo_fin.titulo_receber_anexo (
  sequencial_titulo_receber numeric NOT NULL,
  nome_relatorio varchar(200),
  relatorio_aprovacao bytea,
  CONSTRAINT titulo_receber_anexo_pkey PRIMARY KEY (sequencial_titulo_receber)
);
