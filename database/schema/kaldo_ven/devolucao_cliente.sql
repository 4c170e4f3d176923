-- A customer return, by the incoming note that receives it.
CREATE TABLE kaldo_ven.devolucao_cliente (
  id_devolucao_cliente numeric NOT NULL,
  sequencial_nota_entrada numeric,
  sequencial_transportadora numeric,
  tipo_frete varchar(1),
  -- the return invoices' print: 'I' printed, 'C' cancelled, the entry number printed
  situacao varchar(1),
  tipo_nota varchar(1),
  numero_nota_entrada numeric,
  -- the return's remarks, printed on the Pelgravone and numbered return forms
  observacao varchar(2000),
  CONSTRAINT devolucao_cliente_pkey PRIMARY KEY (id_devolucao_cliente)
);
