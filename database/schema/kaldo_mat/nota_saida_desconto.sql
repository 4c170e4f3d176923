CREATE SEQUENCE kaldo_mat.sq_nota_saida_desconto START WITH 900000;

-- Discount lines of a note: type ES, SF (SUFRAMA ICMS), IC (waived ICMS),
-- SP and SC (SUFRAMA PIS and Cofins), PR (promotional) and others.
-- id_nota_saida_desconto is the note editor's key; the older key follows it.
CREATE TABLE kaldo_mat.nota_saida_desconto (
  sequencial_nota_saida_desconto numeric NOT NULL,
  sequencial_nota_saida numeric,
  tipo varchar(2),
  percentual numeric,
  valor numeric,
  id_nota_saida_desconto numeric,
  CONSTRAINT nota_saida_desconto_pkey PRIMARY KEY (sequencial_nota_saida_desconto)
);
CREATE INDEX nota_saida_desconto_nota ON kaldo_mat.nota_saida_desconto USING btree (sequencial_nota_saida);

CREATE FUNCTION kaldo_mat.nota_saida_desconto_chave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.sequencial_nota_saida_desconto := COALESCE(NEW.sequencial_nota_saida_desconto, NEW.id_nota_saida_desconto);
  NEW.id_nota_saida_desconto := COALESCE(NEW.id_nota_saida_desconto, NEW.sequencial_nota_saida_desconto);
  RETURN NEW;
END $$;
CREATE TRIGGER nota_saida_desconto_chave BEFORE INSERT ON kaldo_mat.nota_saida_desconto
  FOR EACH ROW EXECUTE FUNCTION kaldo_mat.nota_saida_desconto_chave();
