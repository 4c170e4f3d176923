-- The last note number per company and kind.
-- The NF-e numbers of each company and kind ("NS" outgoing notes).
CREATE TABLE kaldo_mat.contador_numero_nfe (
  codigo_empresa numeric NOT NULL,
  tipo varchar(10) NOT NULL,
  ultimo_numero numeric NOT NULL DEFAULT 0,
  CONSTRAINT contador_numero_nfe_pkey PRIMARY KEY (codigo_empresa, tipo)
);
