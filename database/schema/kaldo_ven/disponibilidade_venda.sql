-- The sales availability of a day: one row per company and date, its
-- products, and each product's stock by sales region and by sales team.
CREATE TABLE kaldo_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric NOT NULL,
  codigo_empresa numeric,
  data timestamp(0),
  CONSTRAINT disponibilidade_venda_pkey PRIMARY KEY (id_disponibilidade_venda)
);
CREATE UNIQUE INDEX disponibilidade_venda_dia ON kaldo_ven.disponibilidade_venda USING btree (codigo_empresa, data);

CREATE TABLE kaldo_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric NOT NULL,
  id_disponibilidade_venda numeric,
  sequencial_produto numeric,
  CONSTRAINT disponibilidade_produto_pkey PRIMARY KEY (id_disponibilidade_produto)
);
CREATE INDEX disponibilidade_produto_venda ON kaldo_ven.disponibilidade_produto USING btree (id_disponibilidade_venda);

CREATE TABLE kaldo_ven.disponibilidade_regiao (
  id_disponibilidade_produto numeric NOT NULL,
  sequencial_regiao_venda numeric NOT NULL,
  quantidade_inicial numeric,
  quantidade_realocada numeric,
  vendido numeric,
  CONSTRAINT disponibilidade_regiao_pkey PRIMARY KEY (id_disponibilidade_produto, sequencial_regiao_venda)
);

CREATE TABLE kaldo_ven.disponibilidade_equipe_venda (
  id_disponibilidade_produto numeric NOT NULL,
  id_equipe_venda numeric NOT NULL,
  quantidade_inicial numeric,
  quantidade_realocada numeric,
  vendido numeric,
  CONSTRAINT disponibilidade_equipe_venda_pkey PRIMARY KEY (id_disponibilidade_produto, id_equipe_venda)
);
