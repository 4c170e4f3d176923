-- Vehicle owners (the carrier of a vehicle) and their id at the routing service.
CREATE TABLE kaldo_fro.proprietario (
  codigo_proprietario numeric NOT NULL,
  descricao varchar(100),
  cnpj_cpf varchar(20),
  id_integracao_ravex numeric,
  CONSTRAINT proprietario_pkey PRIMARY KEY (codigo_proprietario)
);
