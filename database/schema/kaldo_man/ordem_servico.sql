-- Industrial maintenance orders: open while DATA_ENCERRAMENTO is null.
CREATE TABLE kaldo_man.ordem_servico (
  sequencial_ordem_servico numeric NOT NULL,
  sequencial_objeto_industria numeric,
  descricao_ordem_servico varchar(255),
  data_abertura date,
  data_encerramento date,
  CONSTRAINT ordem_servico_pkey PRIMARY KEY (sequencial_ordem_servico)
);
