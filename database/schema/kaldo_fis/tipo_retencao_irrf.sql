-- Retention codes of the taxes withheld at source (the codes the yearly
-- withholding return reports).
CREATE TABLE kaldo_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric NOT NULL,
  codigo_retencao varchar(10),
  descricao varchar(200),
  CONSTRAINT tipo_retencao_irrf_pkey PRIMARY KEY (id_tipo_retencao_irrf)
);
