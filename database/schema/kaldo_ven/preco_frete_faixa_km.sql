CREATE TABLE kaldo_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km numeric NOT NULL,
  id_preco_frete_destino_item numeric NOT NULL,
  faixa_km_inicial numeric,
  faixa_km_final numeric,
  fator numeric,
  tipo varchar(1),
  valor_bonus_km numeric,
  valor_bonus_km_peso numeric,
  CONSTRAINT preco_frete_faixa_km_pkey PRIMARY KEY (id_preco_frete_faixa_km)
);
