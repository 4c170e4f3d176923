-- Payments of payable titles with a supplier's advance title: what of the
-- advance each title took.
CREATE TABLE kaldo_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  sequencial_titulo_adiantamento numeric NOT NULL,
  valor_pago numeric,
  codigo_fornecedor numeric,
  CONSTRAINT pagamento_tit_com_adiantamento_pkey PRIMARY KEY (id_pagamento_tit_com_adiantamento)
);
CREATE INDEX pagamento_tit_com_adiantamento_adiantamento ON kaldo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
