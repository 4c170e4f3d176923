-- The factor of a currency index at a date (1 without a value).
CREATE TABLE kaldo_fin.indice_valor (
  codigo_indice numeric NOT NULL,
  data timestamp(0) NOT NULL,
  valor numeric NOT NULL
);
