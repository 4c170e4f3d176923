CREATE TABLE kaldo_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg numeric NOT NULL,
  id_preco_frete_destino_item numeric NOT NULL,
  faixa_kg_inicial numeric,
  faixa_kg_final numeric,
  valor numeric,
  CONSTRAINT preco_frete_faixa_kg_pkey PRIMARY KEY (id_preco_frete_faixa_kg)
);
