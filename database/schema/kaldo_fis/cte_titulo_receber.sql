-- The receivable titles of a CT-e.
CREATE SEQUENCE kaldo_fis.sq_cte_titulo_receber START WITH 900000;

CREATE TABLE kaldo_fis.cte_titulo_receber (
  id_cte_titulo_receber numeric NOT NULL,
  sequencial_titulo_receber numeric,
  id_cte numeric,
  CONSTRAINT cte_titulo_receber_pkey PRIMARY KEY (id_cte_titulo_receber)
);
