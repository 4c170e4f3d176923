-- Categories of incoming notes: one that moves no stock needs the movement
-- that reverses it.
CREATE TABLE kaldo_mat.categoria_nota_entrada (
  sequencial_categoria_nota_entrada numeric NOT NULL,
  descricao varchar(60),
  atualiza_estoque_entrada varchar(1),
  tipo_movimentacao_cancelamento numeric,
  id_modelo_documento numeric,
  id_layout_nota_fiscal numeric,
  -- order detail screen
  solicitar_boletim_ocorrencia numeric,
  -- XML import: 1 a customer's return, 1 a service category
  devolucao numeric DEFAULT 0,
  servicos numeric DEFAULT 0,
  -- The species of the payable titles of notes of this category.
  sequencial_especie_titulo numeric,
  CONSTRAINT categoria_nota_entrada_pkey PRIMARY KEY (sequencial_categoria_nota_entrada)
);
