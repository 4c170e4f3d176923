-- Components a transport service price is made of (freight, toll, ...).
CREATE TABLE kaldo_fis.cte_componente_transporte (
  id_cte_componente_transporte numeric NOT NULL,
  descricao varchar(60),
  codigo_material numeric,
  CONSTRAINT cte_componente_transporte_pkey PRIMARY KEY (id_cte_componente_transporte)
);
