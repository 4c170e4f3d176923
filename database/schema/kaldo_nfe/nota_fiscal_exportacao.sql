-- Export data of an outgoing note.
CREATE TABLE kaldo_nfe.nota_fiscal_exportacao (
  id_nota_fiscal numeric NOT NULL,
  uf_embarque varchar(2),
  local_embarque varchar(60),
  local_despacho varchar(60),
  CONSTRAINT nota_fiscal_exportacao_pkey PRIMARY KEY (id_nota_fiscal)
);
