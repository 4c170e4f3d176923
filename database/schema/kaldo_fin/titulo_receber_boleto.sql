-- Generated boletos: one row per PDF; the newest is the title's current one.
-- The rows go with their title.
CREATE SEQUENCE kaldo_fin.sq_titulo_receber_boleto;

CREATE TABLE kaldo_fin.titulo_receber_boleto (
  id_titulo_receber_boleto numeric NOT NULL,
  sequencial_titulo_receber numeric,
  nome_arquivo varchar(200),
  boleto_impresso bytea,
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  origem varchar(1),
  valor_boleto numeric,
  linha_instrucao_1 varchar(70),
  linha_instrucao_2 varchar(70),
  linha_instrucao_3 varchar(70),
  linha_instrucao_4 varchar(70),
  linha_instrucao_5 varchar(70),
  linha_instrucao_6 varchar(70),
  linha_instrucao_7 varchar(70),
  linha_instrucao_8 varchar(70),
  mensagem_completa text,
  justificativa varchar(500),
  CONSTRAINT titulo_receber_boleto_pkey PRIMARY KEY (id_titulo_receber_boleto),
  CONSTRAINT titulo_receber_boleto_titulo_fkey FOREIGN KEY (sequencial_titulo_receber)
    REFERENCES kaldo_fin.titulo_receber (sequencial_titulo_receber) ON DELETE CASCADE
);
CREATE INDEX titulo_receber_boleto_titulo ON kaldo_fin.titulo_receber_boleto USING btree (sequencial_titulo_receber, data_criacao);
