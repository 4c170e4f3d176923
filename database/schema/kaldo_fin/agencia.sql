-- Bank accounts: the collection types bound to them, their remittance kind
-- and our-number range.
-- Agencies of each bank.
CREATE TABLE kaldo_fin.agencia (
  codigo_banco numeric NOT NULL,
  codigo_agencia varchar(10) NOT NULL,
  digito_agencia varchar(2),
  nome varchar(60),
  sequencial_agencia numeric,  -- the agency's key as the cheques carry it
  CONSTRAINT agencia_pkey PRIMARY KEY (codigo_banco, codigo_agencia)
);
