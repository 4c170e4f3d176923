-- Stock transfers entered by an incoming note (the list counts them).
CREATE TABLE kaldo_mat.entrada_transferencia (
  id_entrada_transferencia numeric NOT NULL,
  sequencial_nota_entrada numeric,
  CONSTRAINT entrada_transferencia_pkey PRIMARY KEY (id_entrada_transferencia)
);
CREATE INDEX entrada_transferencia_nota ON kaldo_mat.entrada_transferencia (sequencial_nota_entrada);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.entrada_transferencia FROM kaldo_user;
