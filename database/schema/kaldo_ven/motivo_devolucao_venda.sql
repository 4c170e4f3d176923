-- Reasons for which customers return merchandise.
CREATE TABLE kaldo_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric NOT NULL,
  descricao varchar(100),
  ativo numeric DEFAULT 1,
  CONSTRAINT motivo_devolucao_venda_pkey PRIMARY KEY (codigo_motivo_devolucao_venda)
);
