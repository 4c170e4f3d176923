-- The product lines a representative may sell.
CREATE TABLE kaldo_ven.linha_representante (
  codigo_representante numeric NOT NULL,
  sequencial_linha numeric NOT NULL,
  comissao numeric,  -- percentage proposed for the line's items
  desconto numeric,  -- non-zero: the representative may give a discount on the line's items
  CONSTRAINT linha_representante_pkey PRIMARY KEY (codigo_representante, sequencial_linha)
);
