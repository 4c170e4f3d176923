CREATE TABLE kaldo_ven.item_romaneio (
  sequencial_romaneio numeric
);
