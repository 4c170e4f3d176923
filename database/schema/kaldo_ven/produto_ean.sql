CREATE TABLE kaldo_ven.produto_ean (
  sequencial_produto numeric,
  codigo_empresa numeric,
  ean varchar(20),
  padrao varchar(10)  -- '13' EAN-13, '14' DUN-14
);
