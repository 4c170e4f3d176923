-- Export warehouses and the fixed-width layouts of their return files.
CREATE TABLE kaldo_ven.layout_imp_registro (
  id_layout_imp_registro numeric NOT NULL,
  id_layout_integracao numeric,
  descricao varchar(60),
  CONSTRAINT layout_imp_registro_pkey PRIMARY KEY (id_layout_imp_registro)
);
