-- What an incoming note did to each fixed asset its items are booked to.
CREATE SEQUENCE kaldo_mat.sq_historico_nota_equipamento START WITH 1;

CREATE TABLE kaldo_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric NOT NULL,
  id_bem numeric,
  sequencial_nota_entrada numeric,
  observacoes varchar(512),
  CONSTRAINT historico_nota_equipamento_pkey PRIMARY KEY (id_historico_nota_equipamento)
);
CREATE INDEX historico_nota_equipamento_nota ON kaldo_mat.historico_nota_equipamento (sequencial_nota_entrada);
