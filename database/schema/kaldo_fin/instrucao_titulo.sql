CREATE TABLE kaldo_fin.instrucao_titulo (
  sequencial_titulo_receber numeric NOT NULL,
  codigo_instrucao numeric NOT NULL,
  complemento varchar(60),
  tipo_modificacao varchar(1),
  CONSTRAINT instrucao_titulo_pkey PRIMARY KEY (sequencial_titulo_receber, codigo_instrucao)
);
