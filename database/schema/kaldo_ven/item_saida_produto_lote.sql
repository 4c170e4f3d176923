CREATE SEQUENCE kaldo_ven.sq_item_saida_produto_lote START WITH 900000;

-- The weighings of an item: id_item_saida_produto_lote and id_item_saida_produto
-- are the note editor's keys; the older keys follow them (and the other way).
CREATE TABLE kaldo_ven.item_saida_produto_lote (
  sequencial_item_saida_lote numeric NOT NULL,
  sequencial_item_saida_produto numeric,
  peso numeric,
  lote varchar(30),
  id_item_saida_produto_lote numeric,
  id_item_saida_produto numeric,
  id_lote numeric,
  numero_caixa numeric,
  data_producao timestamp(0),
  CONSTRAINT item_saida_produto_lote_pkey PRIMARY KEY (sequencial_item_saida_lote)
);
CREATE INDEX item_saida_produto_lote_item ON kaldo_ven.item_saida_produto_lote USING btree (id_item_saida_produto);

CREATE FUNCTION kaldo_ven.item_saida_produto_lote_chave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.sequencial_item_saida_lote := COALESCE(NEW.sequencial_item_saida_lote, NEW.id_item_saida_produto_lote);
  NEW.id_item_saida_produto_lote := COALESCE(NEW.id_item_saida_produto_lote, NEW.sequencial_item_saida_lote);
  NEW.sequencial_item_saida_produto := COALESCE(NEW.sequencial_item_saida_produto, NEW.id_item_saida_produto);
  NEW.id_item_saida_produto := COALESCE(NEW.id_item_saida_produto, NEW.sequencial_item_saida_produto);
  RETURN NEW;
END $$;
CREATE TRIGGER item_saida_produto_lote_chave BEFORE INSERT ON kaldo_ven.item_saida_produto_lote
  FOR EACH ROW EXECUTE FUNCTION kaldo_ven.item_saida_produto_lote_chave();
