-- The tax-book (EFD) adjustment codes of an entry category, by state and
-- purpose; the purpose 'ID' gives the code of an incoming item's relieved ICMS.
CREATE TABLE kaldo_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  uf varchar(2) NOT NULL,
  finalidade varchar(2) NOT NULL,
  codigo_ajuste varchar(10),
  id_historico_icms numeric,
  CONSTRAINT categoria_ajustes_efd_pkey PRIMARY KEY (id_categoria_ajustes_efd)
);
CREATE INDEX categoria_ajustes_efd_categoria ON kaldo_mat.categoria_ajustes_efd USING btree (sequencial_categoria_entrada, uf, finalidade);
