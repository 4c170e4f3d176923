-- Approval events ("V" seen, "A" approved, "R" rejected) of a payable title or
-- of a receivable title's instruction; written outside these screens.
-- Our key for the events.
CREATE SEQUENCE kaldo_fin.sq_titulo_pagar_aprovacao;

CREATE TABLE kaldo_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_titulo_pagar_aprovacao'::regclass),
  sequencial_titulo_pagar numeric,
  sequencial_instrucao_receber numeric,
  tipo varchar(1) NOT NULL,
  usuario varchar(30),
  data timestamp(0),
  CONSTRAINT titulo_pagar_aprovacao_pkey PRIMARY KEY (id_titulo_pagar_aprovacao)
);
CREATE INDEX titulo_pagar_aprovacao_instrucao ON kaldo_fin.titulo_pagar_aprovacao USING btree (sequencial_instrucao_receber);
CREATE INDEX titulo_pagar_aprovacao_titulo ON kaldo_fin.titulo_pagar_aprovacao USING btree (sequencial_titulo_pagar);
