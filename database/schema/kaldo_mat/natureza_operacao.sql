CREATE TABLE kaldo_mat.natureza_operacao (
  codigo_natureza_operacao numeric,
  tipo_natureza varchar(2),
  operacao_st_dief varchar(10),
  operacao_st_dief_sem varchar(10),
  remessa_formacao_lote numeric,
  descricao varchar(100),
  nome varchar(100),
  operacao varchar(1),  -- E incoming, S outgoing
  codigo_natureza_reversa numeric  -- the nature a return of this operation takes
);
