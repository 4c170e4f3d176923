CREATE TABLE kaldo_mat.nota_entrada (
  sequencial_nota_entrada numeric NOT NULL,
  codigo_indice numeric,
  id_entidade_fornecedor numeric,
  codigo_empresa numeric,
  nota_entrada numeric,
  data_emissao timestamp(0),
  codigo_fornecedor numeric,
  sequencial_categoria_nota_entrada numeric,
  serie varchar(5),
  data_entrada timestamp(0),
  CONSTRAINT nota_entrada_pkey PRIMARY KEY (sequencial_nota_entrada)
);
