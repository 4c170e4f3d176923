CREATE SEQUENCE kaldo_fin.sq_titulo_pagar_anexos;

-- Files attached to a payable title, their bytes in ARQUIVO.
CREATE TABLE kaldo_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  descricao varchar(250),
  nome_arquivo varchar(250),  -- the file's name without folder
  arquivo bytea,
  CONSTRAINT titulo_pagar_anexos_pkey PRIMARY KEY (id_titulo_pagar_anexos)
);
CREATE INDEX titulo_pagar_anexos_titulo ON kaldo_fin.titulo_pagar_anexos USING btree (sequencial_titulo_pagar);
