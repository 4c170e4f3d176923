-- Expedition/reception file layouts: the file kind letter (FORMATO: "F" fixed
-- width, "P" ";", "T" ",", "I" "|", "J" JSON, "E" CSV), active and
-- expedition flags.
CREATE TABLE kaldo_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric NOT NULL,
  descricao varchar(100),
  formato varchar(1),
  ativo numeric(1) DEFAULT 1,
  expedicao numeric(1) DEFAULT 1,
  CONSTRAINT layout_arquivo_exp_rec_pkey PRIMARY KEY (id_layout_arquivo_exp_rec)
);
