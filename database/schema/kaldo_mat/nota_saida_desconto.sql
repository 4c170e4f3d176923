CREATE SEQUENCE kaldo_mat.sq_nota_saida_desconto START WITH 900000;

-- Discount lines of a note: type ES, SF (SUFRAMA ICMS), IC (waived ICMS),
-- SP and SC (SUFRAMA PIS and Cofins), PR (promotional) and others.
CREATE TABLE kaldo_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric NOT NULL,
  sequencial_nota_saida numeric,
  tipo varchar(2),
  percentual numeric,
  valor numeric,
  CONSTRAINT nota_saida_desconto_pkey PRIMARY KEY (id_nota_saida_desconto)
);
CREATE INDEX nota_saida_desconto_nota ON kaldo_mat.nota_saida_desconto USING btree (sequencial_nota_saida);
