-- Cooperative remarks of a receivable title: four free columns shown as day,
-- note number, series and value.
CREATE SEQUENCE kaldo_fin.sq_titulo_receber_observacao START WITH 900000;

CREATE TABLE kaldo_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  observacao1 varchar(60),
  observacao2 varchar(60),
  observacao3 varchar(60),
  observacao4 varchar(60),
  CONSTRAINT titulo_receber_observacao_pkey PRIMARY KEY (id_titulo_receber_observacao)
);
CREATE INDEX titulo_receber_observacao_titulo ON kaldo_fin.titulo_receber_observacao USING btree (sequencial_titulo_receber);
