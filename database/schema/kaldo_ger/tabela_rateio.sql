-- Distribution tables: a fixed split of a value over commitments and cost
-- objects, by percentage.
CREATE TABLE kaldo_ger.tabela_rateio (
  id_tabela_rateio numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT tabela_rateio_pkey PRIMARY KEY (id_tabela_rateio)
);
CREATE TABLE kaldo_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric NOT NULL,
  id_tabela_rateio numeric NOT NULL,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  percentual numeric,
  CONSTRAINT tabela_rateio_item_pkey PRIMARY KEY (id_tabela_rateio_item),
  CONSTRAINT tabela_rateio_item_tabela_fkey FOREIGN KEY (id_tabela_rateio)
    REFERENCES kaldo_ger.tabela_rateio (id_tabela_rateio)
);
