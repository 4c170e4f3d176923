-- The company states where an entry category that allows interstate transport
-- takes a CT-e with any entry CFOP, whatever the states of the carriage.
CREATE TABLE kaldo_mat.categoria_excecao_uf_cfop (
  id_categoria_excecao_uf_cfop numeric NOT NULL,
  uf varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  CONSTRAINT categoria_excecao_uf_cfop_pkey PRIMARY KEY (id_categoria_excecao_uf_cfop),
  CONSTRAINT categoria_excecao_uf_cfop_unica UNIQUE (uf, sequencial_categoria_entrada)
);
