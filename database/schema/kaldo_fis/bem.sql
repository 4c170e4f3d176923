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
  -- What an incoming item's asset data gives the asset (the item editor's
  -- "Patrimônio" tab, the stand-in of the item package and its trigger).
  complemento varchar(200),
  id_categoria numeric,
  id_modelo_bem numeric,
  numero_serie varchar(60),
  valor_aquisicao numeric,
  valor_base_depreciacao numeric,
  vida_util numeric,
  taxa_depreciacao numeric,
  valor_depreciacao_acumulada numeric,
  id_local numeric,
  responsavel varchar(60),
  observacao_local varchar(200),
  valor_base_ciap numeric,
  credita_pis numeric,
  aliquota_pis numeric,
  credita_cofins numeric,
  aliquota_cofins numeric,
  numero_parcela_ciap numeric,
  valor_original_ciap numeric,
  id_agregado numeric,
  sequencial_nota_entrada numeric,
  CONSTRAINT bem_pkey PRIMARY KEY (id_bem)
);
-- Ours: the keys of the assets the incoming items create.
CREATE SEQUENCE kaldo_fis.sq_bem START WITH 900000;
-- One asset code per company: two workstations storing items at once never
-- give one code twice (the item editor also locks the table while it codes).
CREATE UNIQUE INDEX bem_empresa_codigo ON kaldo_fis.bem USING btree (codigo_empresa, codigo_bem);
CREATE INDEX bem_item_entrada ON kaldo_fis.bem USING btree (sequencial_item_entrada);
COMMENT ON COLUMN kaldo_fis.bem.sequencial_nota_entrada IS 'the incoming note whose item brought the asset in';
