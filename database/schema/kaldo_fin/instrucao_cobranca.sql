-- Collection instructions: which field they change ("A" abatement) and the
-- kind of complement ("N" numeric); what each bank does not send; the
-- instructions of a title (modification type "S" subtracts).
CREATE TABLE kaldo_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric NOT NULL,
  descricao varchar(60),
  campo_modificacao varchar(1),
  tipo_complemento varchar(1),
  CONSTRAINT instrucao_cobranca_pkey PRIMARY KEY (codigo_instrucao_cobranca)
);
