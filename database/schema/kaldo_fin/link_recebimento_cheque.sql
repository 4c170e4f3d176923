CREATE SEQUENCE kaldo_fin.sq_link_recebimento_cheque;

-- The post-dated cheque of a cheque settlement.
CREATE TABLE kaldo_fin.link_recebimento_cheque (
  id_link_recebimento_cheque numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_link_recebimento_cheque'),
  id_recebimento_titulo_cheque numeric NOT NULL,
  sequencial_cheque_pre numeric NOT NULL,
  CONSTRAINT link_recebimento_cheque_pkey PRIMARY KEY (id_recebimento_titulo_cheque, sequencial_cheque_pre)
);
