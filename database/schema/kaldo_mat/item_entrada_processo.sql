-- The social-security process values of a service item: tipo 'P' principal,
-- 'A' additional.
CREATE SEQUENCE kaldo_mat.sq_item_entrada_processo START WITH 900000;

CREATE TABLE kaldo_mat.item_entrada_processo (
  id_item_entrada_processo numeric NOT NULL,
  sequencial_item_entrada numeric NOT NULL,
  tipo varchar(1),
  numero_processo varchar(30),
  valor numeric,
  id_reinf_processo_suspensao numeric,
  CONSTRAINT item_entrada_processo_pkey PRIMARY KEY (id_item_entrada_processo)
);
