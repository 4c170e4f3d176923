CREATE SEQUENCE kaldo_fis.sq_mdfe START WITH 900000;

-- Cargo manifests of load lists.
CREATE TABLE kaldo_fis.mdfe (
  id_mdfe numeric NOT NULL,
  sequencial_romaneio numeric,
  codigo_empresa numeric,
  numero_mdfe numeric,
  serie varchar(3),
  situacao varchar(1),
  situacao_fechamento varchar(1),
  forma_emissao numeric,
  chave varchar(44),
  tipo_transportador varchar(3),
  data_emissao timestamp(0),
  sequencial_transportadora numeric,
  placa_veiculo1 varchar(10),
  renavam_veiculo1 varchar(11),
  proprietario_veiculo1 varchar(100),
  placa_veiculo2 varchar(10),
  renavam_veiculo2 varchar(11),
  proprietario_veiculo2 varchar(100),
  placa_veiculo3 varchar(10),
  renavam_veiculo3 varchar(11),
  proprietario_veiculo3 varchar(100),
  placa_veiculo4 varchar(10),
  renavam_veiculo4 varchar(11),
  proprietario_veiculo4 varchar(100),
  categoria varchar(30),
  classificacao_fiscal varchar(10),
  produto_predominante varchar(100),
  modelo_codigo_documento varchar(2),
  CONSTRAINT mdfe_pkey PRIMARY KEY (id_mdfe)
);
