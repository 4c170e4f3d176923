-- A homologated range: EANs of the standard's length made of the contract
-- prefix and a number between the bounds.
CREATE TABLE kaldo_mat.ean_homologado (
  id_ean_homologado numeric NOT NULL,
  codigo_empresa numeric,
  padrao varchar(10),
  prefixo_contrato varchar(13),
  faixa_inicial numeric,
  faixa_final numeric,
  CONSTRAINT ean_homologado_pkey PRIMARY KEY (id_ean_homologado)
);
