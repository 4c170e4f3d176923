-- An agronomist's professional registrations (ART); encerrado 0 = open.
CREATE TABLE kaldo_agr.agronomo_art (
  id_agronomo_art numeric NOT NULL,
  id_agronomo numeric NOT NULL,
  numero_art numeric,
  encerrado numeric DEFAULT 0 NOT NULL,
  CONSTRAINT agronomo_art_pkey PRIMARY KEY (id_agronomo_art),
  CONSTRAINT agronomo_art_agronomo FOREIGN KEY (id_agronomo) REFERENCES kaldo_agr.agronomo (id_agronomo)
);
