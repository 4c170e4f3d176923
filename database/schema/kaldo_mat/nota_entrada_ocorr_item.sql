-- A divergence taken into a purchasing occurrence.
CREATE TABLE kaldo_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item numeric NOT NULL,
  id_nota_entrada_divergencia numeric,
  CONSTRAINT nota_entrada_ocorr_item_pkey PRIMARY KEY (id_nota_entrada_ocorr_item)
);
CREATE INDEX nota_entrada_ocorr_item_divergencia ON kaldo_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);
