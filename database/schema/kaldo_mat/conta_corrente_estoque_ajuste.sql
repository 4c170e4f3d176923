-- Stock adjustments of the physical reception of an incoming note, per material.
CREATE TABLE kaldo_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric NOT NULL,
  codigo_material numeric,
  sequencial_nota_entrada numeric,
  quantidade numeric,
  -- 'E' into stock, 'S' out of it
  operacao varchar(1),
  CONSTRAINT conta_corrente_estoque_ajuste_pkey PRIMARY KEY (id_conta_corrente_estoque_ajuste)
);
