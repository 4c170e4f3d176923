-- KALDO_PEC: truck weighings and their categories, as the weighing check reads them.
CREATE TABLE kaldo_pec.categoria_pesagem (
  id_categoria_pesagem numeric NOT NULL,
  confere_faturamento numeric,
  descricao varchar(60),
  CONSTRAINT categoria_pesagem_pkey PRIMARY KEY (id_categoria_pesagem)
);
