-- Commercial sections an order may be typed under.
CREATE TABLE kaldo_ven.secao_comercial (
  id_secao_comercial numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT secao_comercial_pkey PRIMARY KEY (id_secao_comercial)
);
