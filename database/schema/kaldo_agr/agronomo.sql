-- Agronomists who sign the agronomic prescriptions.
CREATE TABLE kaldo_agr.agronomo (
  id_agronomo numeric NOT NULL,
  nome varchar(100),
  cpf varchar(14),
  endereco varchar(100),
  bairro varchar(60),
  cidade varchar(60),
  uf varchar(2),
  crea varchar(20),
  visto varchar(20),
  CONSTRAINT agronomo_pkey PRIMARY KEY (id_agronomo)
);
