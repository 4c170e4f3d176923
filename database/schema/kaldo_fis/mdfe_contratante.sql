-- Contracting parties of a manifest's transport.
CREATE SEQUENCE kaldo_fis.sq_mdfe_contratante;

CREATE TABLE kaldo_fis.mdfe_contratante (
  id_mdfe_contratante numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_contratante'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  cpf varchar(11),
  cnpj varchar(14),
  nome varchar(60),
  id_estrangeiro varchar(20),
  numero_contrato varchar(20),
  valor_contrato_global numeric,
  CONSTRAINT mdfe_contratante_pkey PRIMARY KEY (id_mdfe_contratante)
);
CREATE INDEX mdfe_contratante_mdfe ON kaldo_fis.mdfe_contratante USING btree (id_mdfe);
