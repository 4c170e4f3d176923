-- Pre-printed invoice layouts: a report template each, found by DESCRICAO.
CREATE SEQUENCE kaldo_fis.sq_layout_nota_fiscal;

CREATE TABLE kaldo_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric NOT NULL,
  descricao varchar(40),
  layout bytea,
  CONSTRAINT layout_nota_fiscal_pkey PRIMARY KEY (id_layout_nota_fiscal)
);
