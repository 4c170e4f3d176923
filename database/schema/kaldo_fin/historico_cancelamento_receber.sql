-- Stands in for the original's history of cancelled settlements of
-- receivable titles (one row per settlement undone; the settlement screens'
-- delete fills it), and the view the title editor reads.
CREATE SEQUENCE kaldo_fin.sq_historico_cancelamento_receber;

CREATE TABLE kaldo_fin.historico_cancelamento_receber (
  id_historico_cancelamento numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  data_cancelamento timestamp(0),
  usuario varchar(30),
  data_baixa timestamp(0),
  valor numeric,
  CONSTRAINT historico_cancelamento_receber_pkey PRIMARY KEY (id_historico_cancelamento)
);
CREATE INDEX historico_cancelamento_receber_titulo ON kaldo_fin.historico_cancelamento_receber USING btree (sequencial_titulo_receber);

CREATE VIEW kaldo_fin.v_cancelamento_tit_receber AS
SELECT h.sequencial_titulo_receber, h.data_cancelamento, h.usuario, h.data_baixa, h.valor
  FROM kaldo_fin.historico_cancelamento_receber h;
