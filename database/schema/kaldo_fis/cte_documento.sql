-- Documents a CT-e carries: NF-e by key (model 55), notes of models 01 and 04,
-- other documents (models 00, 10, 99).
CREATE TABLE kaldo_fis.cte_documento (
  id_cte_documento numeric NOT NULL,
  id_cte numeric NOT NULL,
  modelo varchar(2),
  chave_acesso varchar(44),
  pin_suframa varchar(9),
  serie varchar(3),
  numero_documento varchar(20),
  data_emissao timestamp(0),
  base_icms numeric,
  valor_icms numeric,
  base_icms_st numeric,
  valor_icms_st numeric,
  valor_produtos numeric,
  valor_total numeric,
  cfop varchar(4),
  peso numeric,
  descricao_outros varchar(100),
  -- 1 when the goods are collected at another address (older layout only).
  retirada_diferente numeric DEFAULT 0,
  cnpj_retirada varchar(14),
  nome_retirada varchar(60),
  endereco_retirada varchar(60),
  numero_retirada varchar(10),
  bairro_retirada varchar(60),
  codigo_municipio_retirada varchar(7),
  municipio_retirada varchar(60),
  uf_retirada varchar(2),
  CONSTRAINT cte_documento_pkey PRIMARY KEY (id_cte_documento)
);
CREATE INDEX cte_documento_cte ON kaldo_fis.cte_documento USING btree (id_cte);
