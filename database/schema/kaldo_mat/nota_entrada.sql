CREATE SEQUENCE kaldo_mat.sq_nota_entrada START WITH 900000;

CREATE SEQUENCE kaldo_mat.sq_senha_nota START WITH 1;

CREATE TABLE kaldo_mat.nota_entrada (
  sequencial_nota_entrada numeric NOT NULL,
  codigo_indice numeric,
  id_entidade_fornecedor numeric,
  codigo_empresa numeric,
  nota_entrada numeric,
  data_emissao timestamp(0),
  codigo_fornecedor numeric,
  sequencial_categoria_nota_entrada numeric,
  serie varchar(5),
  chave_acesso_nfe varchar(44),
  id_nota_fiscal numeric,
  data_entrada timestamp(0),
  codigo_cliente numeric,
  id_propriedade_rural numeric,
  sequencial_propriedade numeric,
  total_produtos numeric,
  frete numeric,
  descontos numeric,
  valor_ipi numeric,
  despesas_acessorias numeric,
  valor_total numeric,
  tipo_frete varchar(1),
  especie_volumes varchar(30),
  peso_liquido numeric,
  peso_bruto numeric,
  observacoes text,
  observacoes_adicionais text,
  sequencial_transportadora numeric,
  placa_veiculo varchar(10),
  uf_placa varchar(2),
  icms_rec_origem numeric,
  id_ordem_compra_gado numeric,
  sequencial_condicao_pagamento numeric,
  -- order detail screen
  situacao varchar(1),
  especie varchar(5),
  -- The freight letter this incoming note of a subcontracted carrier pays.
  sequencial_carta_frete numeric,
  sequencial_lancamento numeric,
  uso_interno varchar(1),  -- read by the return forms' header, not printed
  -- imported from an XML (CT-e of the freight platform among them)
  senha numeric,
  conferida varchar(1),
  origem varchar(1),
  uf varchar(2),
  data_livro timestamp(0),
  usuario varchar(30),
  importada numeric,
  valor_servico numeric,
  origem_frete numeric,
  destino_frete numeric,
  CONSTRAINT nota_entrada_pkey PRIMARY KEY (sequencial_nota_entrada)
);
