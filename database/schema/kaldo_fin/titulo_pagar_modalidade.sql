CREATE SEQUENCE kaldo_fin.sq_titulo_pagar_modalidade;

-- The payment instructions of a payable title (only what the titles browse
-- reads so far: the modality's description).
CREATE TABLE kaldo_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_titulo_pagar_modalidade'::regclass),
  sequencial_titulo_pagar numeric NOT NULL,
  descricao varchar(100),
  valor numeric,
  CONSTRAINT titulo_pagar_modalidade_pkey PRIMARY KEY (id_titulo_pagar_modalidade)
);
CREATE INDEX titulo_pagar_modalidade_titulo ON kaldo_fin.titulo_pagar_modalidade USING btree (sequencial_titulo_pagar);
