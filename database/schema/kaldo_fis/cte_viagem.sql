-- Trips of the fleet or of subcontractors.
CREATE TABLE kaldo_fis.cte_viagem (
  id_cte_viagem numeric NOT NULL,
  codigo_empresa numeric,
  data_viagem timestamp(0),
  subcontratacao numeric,
  -- The subcontracted carrier (an entity), the trip's CIOT registration, the
  -- issuer and up to four vehicles (KALDO_FRO.EQUIPAMENTO).
  subcontratado_id_entidade numeric,
  registro_ciot varchar(30),
  id_emitente numeric,
  codigo_veiculo numeric,
  codigo_veiculo2 numeric,
  codigo_veiculo3 numeric,
  codigo_veiculo4 numeric,
  data_emissao timestamp(0),
  CONSTRAINT cte_viagem_pkey PRIMARY KEY (id_cte_viagem)
);
