CREATE TABLE kaldo_rh.funcionario_subordinado (
  codigo_funcionario numeric,
  codigo_subordinado numeric
);
