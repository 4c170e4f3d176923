-- The goods notes whose freight a freight note carries.
CREATE SEQUENCE kaldo_mat.sq_frete_nota_entrada START WITH 900000;

CREATE TABLE kaldo_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric NOT NULL,
  sequencial_nota_frete numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  CONSTRAINT frete_nota_entrada_pkey PRIMARY KEY (sequencial_frete_nota_entrada)
);
CREATE INDEX frete_nota_entrada_frete ON kaldo_mat.frete_nota_entrada USING btree (sequencial_nota_frete);
