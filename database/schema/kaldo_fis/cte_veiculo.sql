-- Vehicles of a CT-e; property type 'P' own, 'T' a third party's.
CREATE TABLE kaldo_fis.cte_veiculo (
  id_cte_veiculo numeric NOT NULL,
  id_cte numeric NOT NULL,
  codigo_interno varchar(10),
  renavam varchar(11),
  placa varchar(8),
  tara numeric,
  capacidade_kg numeric,
  capacidade_m3 numeric,
  tipo_propriedade varchar(1),
  tipo_veiculo numeric,
  tipo_rodado varchar(2),
  tipo_carroceria varchar(2),
  uf varchar(2),
  cpf_proprietario varchar(14),
  cnpj_proprietario varchar(18),
  rntrc_proprietario varchar(8),
  nome_proprietario varchar(60),
  ie_proprietario varchar(20),
  uf_proprietario varchar(2),
  tipo_proprietario numeric,
  CONSTRAINT cte_veiculo_pkey PRIMARY KEY (id_cte_veiculo)
);
CREATE INDEX cte_veiculo_cte ON kaldo_fis.cte_veiculo USING btree (id_cte);
