-- Transport modalities of a freight note.
CREATE TABLE kaldo_mat.modalidade_transporte (
  id_modalidade_transporte numeric NOT NULL,
  codigo_modalidade_transporte varchar(5),
  descricao_modalidade_transp varchar(60),
  utiliza_placa numeric DEFAULT 1,  -- 1: the modality uses a vehicle plate
  CONSTRAINT modalidade_transporte_pkey PRIMARY KEY (id_modalidade_transporte)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.modalidade_transporte FROM kaldo_user;
