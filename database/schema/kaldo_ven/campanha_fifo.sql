-- FIFO campaigns: a company's offer of products at a price for a period,
-- and the products it holds with their campaign price.
CREATE TABLE kaldo_ven.campanha_fifo (
  id_campanha_fifo numeric NOT NULL,
  codigo_empresa numeric,
  descricao varchar(100),
  data_vigencia_inicial timestamp(0),
  data_vigencia_final timestamp(0),
  CONSTRAINT campanha_fifo_pkey PRIMARY KEY (id_campanha_fifo)
);

CREATE TABLE kaldo_ven.campanha_fifo_item (
  id_campanha_fifo numeric NOT NULL REFERENCES kaldo_ven.campanha_fifo (id_campanha_fifo),
  sequencial_produto numeric NOT NULL,
  preco numeric,
  CONSTRAINT campanha_fifo_item_pkey PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);

-- The agents (by their entity) and the price tables a campaign is offered to.
CREATE TABLE kaldo_ven.campanha_fifo_representante (
  id_campanha_fifo numeric NOT NULL REFERENCES kaldo_ven.campanha_fifo (id_campanha_fifo),
  id_entidade numeric NOT NULL,
  CONSTRAINT campanha_fifo_representante_pkey PRIMARY KEY (id_campanha_fifo, id_entidade)
);

CREATE TABLE kaldo_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo numeric NOT NULL REFERENCES kaldo_ven.campanha_fifo (id_campanha_fifo),
  sequencial_tabela_preco numeric NOT NULL,
  CONSTRAINT campanha_fifo_tabela_preco_pkey PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);
