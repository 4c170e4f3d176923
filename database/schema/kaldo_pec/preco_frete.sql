-- Freight prices of a company: per destination city and freight kind (the
-- invoiced-notes print), and per description with a value per tonne and a
-- toll (the freight bills).
CREATE TABLE kaldo_pec.preco_frete (
  id_preco_frete numeric NOT NULL,
  codigo_empresa numeric,
  codigo_cidade numeric,
  tipo_frete varchar(1),            -- 1 CARNE, 2 FARINHA, 3 SEBO
  valor numeric,
  complemento_cidade varchar(100),
  valor_frete numeric,
  valor_pedagio numeric,
  CONSTRAINT preco_frete_pkey PRIMARY KEY (id_preco_frete)
);
