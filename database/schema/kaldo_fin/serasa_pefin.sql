-- Credit-bureau (Serasa PEFIN) remittances: the batch of items sent
-- together; a remittance is closed once DATA_FECHAMENTO or
-- USUARIO_FECHAMENTO is set.
CREATE TABLE kaldo_fin.serasa_pefin (
  id_serasa_pefin numeric NOT NULL,
  numero_remessa numeric,
  data_criacao timestamp(0),
  data_fechamento timestamp(0),
  usuario_fechamento varchar(30),
  CONSTRAINT serasa_pefin_pkey PRIMARY KEY (id_serasa_pefin)
);
