-- A divergence taken into a purchasing occurrence.
CREATE TABLE kaldo_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item numeric NOT NULL,
  id_nota_entrada_divergencia numeric,
  id_nota_entrada_ocorrencia numeric,
  id_ocorrencias_compras numeric,
  -- 'NO' note against purchase order, 'NF' note against the physical reception
  tipo varchar(2),
  -- 'P' pending, 'N' awaiting approval, 'A' approved, 'R' refused
  situacao varchar(1),
  justificativa varchar(4000),
  usuario_criacao varchar(30),
  data_criacao timestamp(0),
  usuario_aprovacao varchar(30),
  data_aprovacao timestamp(0),
  CONSTRAINT nota_entrada_ocorr_item_pkey PRIMARY KEY (id_nota_entrada_ocorr_item)
);
CREATE INDEX nota_entrada_ocorr_item_divergencia ON kaldo_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);
