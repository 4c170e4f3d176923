CREATE TABLE kaldo_mat.natureza_operacao (
  codigo_natureza_operacao numeric,
  tipo_natureza varchar(2),
  operacao_st_dief varchar(10),
  operacao_st_dief_sem varchar(10),
  remessa_formacao_lote numeric,
  descricao varchar(100),
  nome varchar(100),
  operacao varchar(1),  -- E incoming, S outgoing
  codigo_natureza_reversa numeric,  -- the nature of the reverse movement (a return's)
  cst_padrao_ipi varchar(3)  -- the IPI situation an item of this nature takes by default
);
