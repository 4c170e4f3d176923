-- Collection instructions: which field they change ("A" abatement) and the
-- kind of complement ("N" numeric); what each bank does not send; the
-- instructions of a title (modification type "S" subtracts).
CREATE TABLE kaldo_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric NOT NULL,
  descricao varchar(60),
  campo_modificacao varchar(1),
  tipo_complemento varchar(1),
  -- 1: takes a complement; 1: may be used on receivable titles.
  complemento numeric DEFAULT 0,
  visivel_titulo_receber numeric DEFAULT 1,
  necessita_aprovacao numeric DEFAULT 0,
  -- 1: the instruction changes the title (CAMPO_MODIFICACAO says which field).
  atualiza_titulo numeric DEFAULT 0,
  -- 1: the instruction goes to the bank in a remittance.
  gera_remessa numeric DEFAULT 0,
  CONSTRAINT instrucao_cobranca_pkey PRIMARY KEY (codigo_instrucao_cobranca)
);
