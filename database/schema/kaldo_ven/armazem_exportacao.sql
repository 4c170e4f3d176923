-- Export warehouses: the entity whose return notes a warehouse load list takes.
CREATE TABLE kaldo_ven.armazem_exportacao (
  id_armazem_exportacao numeric NOT NULL,
  id_entidade numeric,
  descricao varchar(60),
  id_layout_integracao_ret_fat numeric,
  CONSTRAINT armazem_exportacao_pkey PRIMARY KEY (id_armazem_exportacao)
);
