-- KALDO_PCP: the devices of a workstation, one row per company and
-- workstation (the upper-cased workstation name); here the cheque reader's
-- columns. PORTA_LEITOR is a port name that the installation settings map to
-- a device, never a device path.
CREATE TABLE kaldo_pcp.parametro_balanca (
  codigo_empresa numeric NOT NULL,
  estacao varchar(60) NOT NULL,
  tipo_leitor varchar(1),
  porta_leitor varchar(20),
  bits_segundos_leitor numeric,
  bits_dados_leitor numeric,
  bits_parada_leitor numeric,
  paridade_leitor varchar(20),
  controle_fluxo_leitor varchar(20),
  CONSTRAINT parametro_balanca_pkey PRIMARY KEY (codigo_empresa, estacao)
);
