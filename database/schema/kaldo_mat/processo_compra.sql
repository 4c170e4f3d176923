-- Purchase processes: the quotations an order came from.
CREATE TABLE kaldo_mat.processo_compra (
  ano_processo numeric NOT NULL,
  numero_processo numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT processo_compra_pkey PRIMARY KEY (ano_processo, numero_processo)
);
