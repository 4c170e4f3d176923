-- The customers' occurrence history and block history.
CREATE SEQUENCE kaldo_fin.sq_ocorrencia_cliente;

CREATE TABLE kaldo_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric NOT NULL,
  codigo_cliente numeric,
  data timestamp(0),
  tipo_consulta varchar(1),
  tipo_ocorrencia numeric,
  historico varchar(500),
  data_criacao timestamp(0),
  usuario varchar(30),
  nome_arquivo varchar(100),
  arquivo text,
  CONSTRAINT ocorrencia_cliente_pkey PRIMARY KEY (sequencial_ocorrencia_cliente)
);
