-- Bank remittances that carried a title's instructions.
CREATE TABLE kaldo_fin.remessa (
  sequencial_remessa numeric NOT NULL,
  numero_remessa numeric,
  data timestamp(0),
  CONSTRAINT remessa_pkey PRIMARY KEY (sequencial_remessa)
);
