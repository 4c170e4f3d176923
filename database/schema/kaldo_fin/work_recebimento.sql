-- Stands in for the settlement screen's scratch table WORK_RECEBIMENTO,
-- which the original dropped and created in the user's own schema at run
-- time. One table for every session: the rows carry the session that wrote
-- them and the view shows, updates and deletes only the current session's
-- rows, so two workstations of one database user never see or empty each
-- other's settlement, and no statement of the screen is DDL.
CREATE TABLE kaldo_fin.work_recebimento_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre numeric,
  sequencial_titulo_receber numeric,
  conta_acrescimo1 numeric,
  codigo_tipo_baixa numeric(3),
  valor_bruto numeric(12,2),
  valor_liquido numeric(12,2),
  acrescimo1 numeric(8,2),
  acrescimo2 numeric(8,2),
  desconto1 numeric(8,2),
  desconto2 numeric(8,2),
  data timestamp(0),
  conta_acrescimo2 numeric,
  conta_desconto1 numeric,
  conta_desconto2 numeric,
  observacao varchar(512)
);
CREATE INDEX work_recebimento_dados_sessao ON kaldo_fin.work_recebimento_dados USING btree (sessao, sequencial_titulo_receber);
REVOKE ALL ON kaldo_fin.work_recebimento_dados FROM PUBLIC, kaldo_user;

-- The table the screen names; a security barrier as KALDO.CLAUSULA_IN.
CREATE VIEW kaldo_fin.work_recebimento WITH (security_barrier) AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM kaldo_fin.work_recebimento_dados
   WHERE sessao = kaldo.sessao_atual()
  WITH CHECK OPTION;
