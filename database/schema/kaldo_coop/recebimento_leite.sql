-- Milk receptions of cooperative members, with the incoming note that bills them.
CREATE TABLE kaldo_coop.recebimento_leite (
  id_recebimento_leite numeric NOT NULL,
  sequencial_nota_entrada numeric,
  data_recebimento timestamp(0),
  CONSTRAINT recebimento_leite_pkey PRIMARY KEY (id_recebimento_leite)
);
CREATE INDEX recebimento_leite_nota ON kaldo_coop.recebimento_leite USING btree (sequencial_nota_entrada);
