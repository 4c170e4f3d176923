-- The notes and orders a receivable title belongs to.
CREATE SEQUENCE kaldo_fin.sq_relacionamento_titulo_receb START WITH 900000;

CREATE TABLE kaldo_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receb numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_relacionamento_titulo_receb'::regclass),
  sequencial_titulo_receber numeric,
  sequencial_nota_saida numeric,
  sequencial_pedido numeric,
  titulo_adiantamento numeric DEFAULT 0,
  id_venda_pdv numeric,  -- the point-of-sale sale the title comes from
  CONSTRAINT relacionamento_titulo_receber_pkey PRIMARY KEY (id_relacionamento_titulo_receb)
);
CREATE INDEX relacionamento_titulo_receber_nota ON kaldo_fin.relacionamento_titulo_receber USING btree (sequencial_nota_saida);
CREATE INDEX relacionamento_titulo_receber_titulo ON kaldo_fin.relacionamento_titulo_receber USING btree (sequencial_titulo_receber);
