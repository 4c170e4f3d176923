-- Production parameters of a company: which date an inventory's stock counts from.
CREATE TABLE kaldo_pcp.parametros (
  codigo_empresa numeric NOT NULL,
  -- 1: an inventory holds from its stock base date, 0: from the end of its count
  utiliza_data_base_inventario numeric DEFAULT 0,
  CONSTRAINT parametros_pkey PRIMARY KEY (codigo_empresa)
);
