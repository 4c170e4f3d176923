-- A customer return, by the incoming note that receives it.
CREATE TABLE kaldo_ven.devolucao_cliente (
  id_devolucao_cliente numeric NOT NULL,
  sequencial_nota_entrada numeric,
  CONSTRAINT devolucao_cliente_pkey PRIMARY KEY (id_devolucao_cliente)
);
