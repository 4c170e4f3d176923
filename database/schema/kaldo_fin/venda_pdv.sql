-- Point-of-sale sales whose receivable titles go to a rural property.
CREATE TABLE kaldo_fin.venda_pdv (
  id_venda_pdv numeric NOT NULL,
  codigo_empresa numeric,
  data_venda timestamp(0),
  id_propriedade_rural numeric,  -- the cooperative property (kaldo_coop.propriedade_rural)
  CONSTRAINT venda_pdv_pkey PRIMARY KEY (id_venda_pdv)
);
