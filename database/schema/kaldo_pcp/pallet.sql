-- Pallets of finished boxes at an address.
CREATE TABLE kaldo_pcp.pallet (
  id_pallet numeric NOT NULL,
  id_endereco_almoxarifado numeric,
  situacao varchar(1),  -- "C" and "I" are in stock
  CONSTRAINT pallet_pkey PRIMARY KEY (id_pallet)
);
