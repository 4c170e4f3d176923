-- Categories of fixed assets; calcular_depreciacao = 1 depreciates them.
CREATE TABLE kaldo_fis.categoria (
  id_categoria numeric NOT NULL,
  descricao varchar(60),
  calcular_depreciacao numeric DEFAULT 1,
  taxa_depreciacao numeric,
  vida_util numeric,
  CONSTRAINT categoria_pkey PRIMARY KEY (id_categoria)
);
