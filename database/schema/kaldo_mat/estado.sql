CREATE TABLE kaldo_mat.estado (
  uf varchar(2) NOT NULL,
  codigo_regiao_uf numeric,
  nome varchar(40),
  codigo_orgao_sefaz numeric,
  -- The state's UTC offset as the CT-e cancellation sends it ("-03:00").
  fuso_horario varchar(6),
  CONSTRAINT estado_pkey PRIMARY KEY (uf)
);
