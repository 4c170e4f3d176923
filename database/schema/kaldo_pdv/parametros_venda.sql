-- The sales settings of the point of sale: the document series.
CREATE TABLE kaldo_pdv.parametros_venda (
  codigo_empresa numeric NOT NULL REFERENCES kaldo_pdv.empresa (codigo_empresa),
  serie_nota varchar(5),
  serie_nfe varchar(5),
  CONSTRAINT pdv_parametros_venda_pkey PRIMARY KEY (codigo_empresa)
);
