-- Freight modalities of the NF-e.
CREATE TABLE kaldo_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT modalidade_frete_nfe_pkey PRIMARY KEY (codigo_modalidade_frete)
);
