-- Commitments (accounts) a title is booked to.
CREATE TABLE kaldo_ger.empenho (
  codigo_empenho numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT empenho_pkey PRIMARY KEY (codigo_empenho)
);
