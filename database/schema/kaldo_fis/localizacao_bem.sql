-- Where a fixed asset stands, from the incoming item that brought it in on.
CREATE SEQUENCE kaldo_fis.sq_localizacao_bem START WITH 900000;

CREATE TABLE kaldo_fis.localizacao_bem (
  id_localizacao_bem numeric NOT NULL,
  id_bem numeric,
  sequencial_item_entrada numeric,
  id_local_bem numeric,
  data_localizacao timestamp(0),
  responsavel varchar(60),
  observacao varchar(200),
  -- The cost object of the location and how many of the item's assets stand there.
  codigo_objeto_custo numeric,
  quantidade numeric,
  CONSTRAINT localizacao_bem_pkey PRIMARY KEY (id_localizacao_bem)
);
CREATE INDEX localizacao_bem_item ON kaldo_fis.localizacao_bem USING btree (sequencial_item_entrada);
