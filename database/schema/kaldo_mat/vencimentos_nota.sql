-- The instalments of a payable title and what was paid of each.
CREATE TABLE kaldo_mat.vencimentos_nota (
  id_vencimentos_nota numeric NOT NULL,
  sequencial_titulo_pagar numeric,
  valor numeric,
  valor_pago numeric,
  sequencial_nota_entrada numeric,
  codigo_fornecedor numeric,
  CONSTRAINT vencimentos_nota_pkey PRIMARY KEY (id_vencimentos_nota)
);
