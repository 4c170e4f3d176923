-- The state changes of a price table; the latest row (by DATA) gives its
-- state, "B" blocked. id_ocorrencia_tabela_preco is our key.
CREATE TABLE kaldo_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL,
  data timestamp(0),
  situacao varchar(1),
  usuario varchar(30),
  CONSTRAINT ocorrencia_tabela_preco_pkey PRIMARY KEY (id_ocorrencia_tabela_preco)
);
