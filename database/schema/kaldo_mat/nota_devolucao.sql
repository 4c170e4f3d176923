CREATE TABLE kaldo_mat.nota_devolucao (
  id_nota_devolucao numeric NOT NULL,
  sequencial_nota_saida numeric,
  sequencial_transportadora numeric,
  tipo_frete varchar(1),
  placa_veiculo varchar(10),
  uf_placa varchar(2),
  quantidade_volume numeric,
  especie_volume varchar(30),
  peso_liquido numeric,
  peso_bruto numeric,
  codigo_natureza_operacao numeric,
  CONSTRAINT nota_devolucao_pkey PRIMARY KEY (id_nota_devolucao)
);
