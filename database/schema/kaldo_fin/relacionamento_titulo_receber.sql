-- Titles of each outgoing note.
CREATE TABLE kaldo_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric,
  sequencial_nota_saida numeric,
  sequencial_pedido numeric,
  titulo_adiantamento numeric DEFAULT 0
);
CREATE INDEX relacionamento_titulo_receber_nota ON kaldo_fin.relacionamento_titulo_receber USING btree (sequencial_nota_saida);
CREATE INDEX relacionamento_titulo_receber_titulo ON kaldo_fin.relacionamento_titulo_receber USING btree (sequencial_titulo_receber);
