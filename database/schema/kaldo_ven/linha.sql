-- Product lines (a product's sequencial_linha).
CREATE TABLE kaldo_ven.linha (
  sequencial_linha numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT linha_pkey PRIMARY KEY (sequencial_linha)
);
