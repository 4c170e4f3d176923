-- Freight payments.
CREATE SEQUENCE kaldo_fis.sq_romaneio_pagamento_frete START WITH 27000;

CREATE TABLE kaldo_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete numeric NOT NULL,
  sequencial_romaneio numeric,
  id_responsavel_pagamento numeric,
  tipo_pagamento numeric,
  valor_total_frete numeric,
  cnpj_epef varchar(20),
  codigo_banco numeric,
  agencia varchar(10),
  digito_agencia varchar(2),
  chave_pix varchar(100),
  valor_contrato numeric,
  valor_adiantamento numeric,
  transporte_alto_desempenho numeric,
  permite_antecipar_adiantamento numeric,
  antecipacao_parcela varchar(1),
  CONSTRAINT romaneio_pagamento_frete_pkey PRIMARY KEY (id_romaneio_pagamento_frete)
);
CREATE INDEX romaneio_pagamento_frete_rom ON kaldo_fis.romaneio_pagamento_frete USING btree (sequencial_romaneio);
