-- Service items of stand-alone service invoices, and the ISS rows of a note.
CREATE TABLE kaldo_mat.item_nota_servico (
  sequencial_item_nota_servico numeric NOT NULL,
  sequencial_nota_saida numeric,
  descricao varchar(400),
  quantidade numeric,
  valor_unitario numeric,
  numero_drawnback varchar(20),
  sequencial_produto numeric,
  codigo_unidade_medida varchar(6),
  peso numeric,
  valor_total numeric,
  CONSTRAINT item_nota_servico_pkey PRIMARY KEY (sequencial_item_nota_servico)
);
