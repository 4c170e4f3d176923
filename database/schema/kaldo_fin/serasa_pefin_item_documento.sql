-- The receivable titles a credit-bureau (Serasa PEFIN) item covers.
CREATE TABLE kaldo_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item_documento numeric NOT NULL,
  id_serasa_pefin_item numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  CONSTRAINT serasa_pefin_item_documento_pkey PRIMARY KEY (id_serasa_pefin_item_documento)
);
CREATE INDEX serasa_pefin_item_documento_item ON kaldo_fin.serasa_pefin_item_documento USING btree (id_serasa_pefin_item);
CREATE INDEX serasa_pefin_item_documento_titulo ON kaldo_fin.serasa_pefin_item_documento USING btree (sequencial_titulo_receber);
