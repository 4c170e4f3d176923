-- The instalments of a carrier's freight-title plan: the share of the
-- document's total and the days after its issue each falls due.
CREATE TABLE kaldo_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric NOT NULL,
  id_transp_parametros_regras numeric NOT NULL,
  numero numeric NOT NULL,
  percentual numeric,
  dias_vencimento numeric,
  CONSTRAINT transp_parametros_parcelas_pkey PRIMARY KEY (id_transp_parametros_parcelas)
);
CREATE INDEX transp_parametros_parcelas_regra ON kaldo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero);
