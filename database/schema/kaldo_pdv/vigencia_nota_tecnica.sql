-- Dates from which the technical notes apply, by company (null: all), model,
-- version and environment letter (null: both).
CREATE TABLE kaldo_pdv.vigencia_nota_tecnica (
  codigo_tecnico varchar(10) NOT NULL,
  codigo_empresa numeric,
  modelo varchar(2),
  versao numeric,
  ambiente varchar(1),
  data_vigencia timestamp(0) NOT NULL
);
