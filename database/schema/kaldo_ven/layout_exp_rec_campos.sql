-- The ordered fields of a layout: the data column (CAMPO), its format and
-- position (ORDEM).
CREATE TABLE kaldo_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos numeric NOT NULL,
  id_layout_arquivo_exp_rec numeric NOT NULL,
  campo varchar(60) NOT NULL,
  formato varchar(100),
  ordem numeric NOT NULL,
  CONSTRAINT layout_exp_rec_campos_pkey PRIMARY KEY (id_layout_exp_rec_campos),
  CONSTRAINT layout_exp_rec_campos_layout_fk FOREIGN KEY (id_layout_arquivo_exp_rec)
    REFERENCES kaldo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec)
);
CREATE INDEX layout_exp_rec_campos_layout_idx ON kaldo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);
