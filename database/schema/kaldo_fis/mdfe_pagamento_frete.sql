-- Freight payments of a manifest: who is paid, the contract value, how
-- (TIPO_PAGAMENTO 0 in cash, 1 by term) and where (PIX key or bank, branch
-- and payment institution).
CREATE SEQUENCE kaldo_fis.sq_mdfe_pagamento_frete;

CREATE TABLE kaldo_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_pagamento_frete'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  id_responsavel_pagamento numeric,
  tipo_pagamento numeric,
  valor_contrato numeric,
  transporte_alto_desempenho numeric,
  chave_pix varchar(100),
  codigo_banco numeric,
  agencia varchar(10),
  digito_agencia varchar(2),
  cnpj_epef varchar(14),
  valor_adiantamento numeric,
  permite_antecipar_adiantamento numeric,
  antecipacao_parcela numeric,
  CONSTRAINT mdfe_pagamento_frete_pkey PRIMARY KEY (id_mdfe_pagamento_frete)
);
CREATE INDEX mdfe_pagamento_frete_mdfe ON kaldo_fis.mdfe_pagamento_frete USING btree (id_mdfe);
