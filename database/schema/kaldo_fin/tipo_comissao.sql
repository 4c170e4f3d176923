-- Agents' commission kinds: composition 'R' marks a carcass buyer.
CREATE TABLE kaldo_fin.tipo_comissao (
  id_tipo_comissao numeric NOT NULL,
  composicao varchar(1),
  descricao varchar(60),
  CONSTRAINT tipo_comissao_pkey PRIMARY KEY (id_tipo_comissao)
);
