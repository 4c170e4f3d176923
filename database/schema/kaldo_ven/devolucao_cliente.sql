-- A customer return, by the incoming note that receives it.
CREATE TABLE kaldo_ven.devolucao_cliente (
  id_devolucao_cliente numeric NOT NULL,
  sequencial_nota_entrada numeric,
  sequencial_transportadora numeric,
  tipo_frete varchar(1),
  CONSTRAINT devolucao_cliente_pkey PRIMARY KEY (id_devolucao_cliente)
);
