CREATE TABLE kaldo_fin.instrucao_banco (
  codigo_banco numeric NOT NULL,
  codigo_instrucao_cobranca numeric NOT NULL,
  nao_enviar numeric,
  CONSTRAINT instrucao_banco_pkey PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca)
);
