CREATE TABLE kaldo_ven.equipe_venda_usuario (
  id_equipe_venda numeric,
  username varchar(30)
);
