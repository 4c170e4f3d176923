-- Trips of the fleet or of subcontractors.
CREATE TABLE kaldo_fis.cte_viagem (
  id_cte_viagem numeric NOT NULL,
  codigo_empresa numeric,
  data_viagem timestamp(0),
  subcontratacao numeric,
  CONSTRAINT cte_viagem_pkey PRIMARY KEY (id_cte_viagem)
);
