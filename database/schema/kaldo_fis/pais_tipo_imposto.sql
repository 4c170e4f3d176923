-- The tax types valid in a country.
CREATE TABLE kaldo_fis.pais_tipo_imposto (
  id_pais numeric NOT NULL,
  codigo_tipo_imposto numeric NOT NULL,
  CONSTRAINT pais_tipo_imposto_pkey PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
