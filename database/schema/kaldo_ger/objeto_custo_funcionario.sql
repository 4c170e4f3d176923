-- The cost objects an employee may distribute to.
CREATE TABLE kaldo_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric NOT NULL,
  codigo_funcionario numeric NOT NULL,
  CONSTRAINT objeto_custo_funcionario_pkey PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
