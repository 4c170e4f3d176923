-- The collection instructions given to a title (modification type "S" subtracts).
CREATE SEQUENCE kaldo_fin.sq_instrucao_titulo START WITH 900000;

CREATE TABLE kaldo_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_instrucao_titulo'::regclass),
  sequencial_titulo_receber numeric NOT NULL,
  codigo_instrucao_cobranca numeric NOT NULL,
  complemento varchar(60),
  tipo_modificacao varchar(1),
  CONSTRAINT instrucao_titulo_pkey PRIMARY KEY (sequencial_instrucao_receber)
);
CREATE INDEX instrucao_titulo_titulo ON kaldo_fin.instrucao_titulo USING btree (sequencial_titulo_receber);
