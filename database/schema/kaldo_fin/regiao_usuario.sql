CREATE TABLE kaldo_fin.regiao_usuario (
  sequencial_regiao_venda numeric,
  usuario varchar(30)
);
