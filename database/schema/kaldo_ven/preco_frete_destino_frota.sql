CREATE TABLE kaldo_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric NOT NULL,
  id_preco_frete_destino_item numeric NOT NULL,
  id_tipo_frota numeric,
  valor numeric,
  peso_maximo numeric,
  CONSTRAINT preco_frete_destino_frota_pkey PRIMARY KEY (id_preco_frete_destino_frota)
);
