-- The ICMS tax benefits a company holds, by ICMS tax situation (CST): an
-- incoming item's relieved ICMS applies only to a CST with a row here when
-- the company demands the fiscal benefit (EMPRESA.exige_beneficio_fiscal_icms).
CREATE TABLE kaldo_fis.empresa_beneficio_icms (
  codigo_empresa numeric NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio varchar(10),  -- the benefit's code in the state's table
  CONSTRAINT empresa_beneficio_icms_pkey PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria)
);
