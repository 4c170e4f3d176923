-- A payable title paid with an advance title: the amount taken from the advance.
CREATE TABLE kaldo_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiant numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  sequencial_titulo_adiantamento numeric NOT NULL,
  valor_pago numeric,
  codigo_fornecedor numeric,
  CONSTRAINT pagamento_tit_com_adiantamento_pkey PRIMARY KEY (id_pagamento_tit_com_adiant)
);
CREATE INDEX pagamento_tit_com_adiantamento_titulo ON kaldo_fin.pagamento_tit_com_adiantamento USING btree (sequencial_titulo_pagar);
CREATE INDEX pagamento_tit_com_adiantamento_adiant ON kaldo_fin.pagamento_tit_com_adiantamento USING btree (sequencial_titulo_adiantamento);
