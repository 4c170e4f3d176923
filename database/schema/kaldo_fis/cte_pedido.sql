-- CT-e orders of a carrier and their balance.
CREATE TABLE kaldo_fis.cte_pedido (
  id_cte_pedido numeric NOT NULL,
  id_entidade_emitente numeric,
  situacao varchar(1),
  valor numeric,
  valor_utilizado numeric,
  data_emissao timestamp(0),
  id_remetente numeric,
  codigo_empresa numeric,
  CONSTRAINT cte_pedido_pkey PRIMARY KEY (id_cte_pedido)
);
