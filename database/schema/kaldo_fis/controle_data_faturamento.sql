-- Invoicing days opened and closed explicitly ('A' open, 'F' closed, 'P' pending).
CREATE SEQUENCE kaldo_fis.sq_controle_data_faturamento;

CREATE TABLE kaldo_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_controle_data_faturamento'::regclass),
  codigo_empresa numeric,
  data_faturamento timestamp(0),
  usuario_abertura varchar(30),
  data_abertura timestamp(0),
  usuario_fechamento varchar(30),
  data_fechamento timestamp(0),
  situacao varchar(1),
  CONSTRAINT controle_data_faturamento_pkey PRIMARY KEY (id_controle_data_faturamento)
);
