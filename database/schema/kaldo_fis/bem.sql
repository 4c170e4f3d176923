-- Fixed assets (vehicles among them) and their brand.
CREATE TABLE kaldo_fis.bem (
  id_bem numeric NOT NULL,
  codigo_bem numeric,
  descricao varchar(100),
  id_marca_bem numeric REFERENCES kaldo_fis.marca_bem (id_marca_bem),
  codigo_empresa numeric,
  sequencial_item_entrada numeric,
  codigo_objeto_custo numeric,
  -- The write-off date of the asset (null while in use).
  data_baixa date,
  CONSTRAINT bem_pkey PRIMARY KEY (id_bem)
);
