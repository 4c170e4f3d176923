-- The financial distribution of a payable title: its value split over
-- commitments and cost objects, one line each.
CREATE SEQUENCE kaldo_fin.sq_custo_titulo_pagar;
CREATE TABLE kaldo_fin.custo_titulo_pagar (
  id_custo_titulo_pagar numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_custo_titulo_pagar'),
  sequencial_titulo_pagar numeric NOT NULL,
  valor numeric,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  origem varchar(1),
  observacao varchar(500),
  id_historico numeric,
  CONSTRAINT custo_titulo_pagar_pkey PRIMARY KEY (id_custo_titulo_pagar)
);
CREATE INDEX custo_titulo_pagar_titulo ON kaldo_fin.custo_titulo_pagar USING btree (sequencial_titulo_pagar);
