-- The receipts of a coupon and the TEF operations of each.
CREATE TABLE kaldo_pdv.cupom_recebimento (
  id_cupom_recebimento numeric NOT NULL,
  id_cupom numeric NOT NULL REFERENCES kaldo_pdv.cupom (id_cupom),
  id_forma_pagamento numeric REFERENCES kaldo_pdv.forma_pagamento (id_forma_pagamento),
  valor numeric,
  -- T: paid through TEF (card); M or null: typed by hand.
  origem varchar(1),
  id_cartao_operadora numeric REFERENCES kaldo_pdv.cartao_operadora (id_cartao_operadora),
  rede varchar(60),
  administradora varchar(60),
  protocolo_autorizacao varchar(20),
  recebimento_enviado numeric DEFAULT 0,
  CONSTRAINT cupom_recebimento_pkey PRIMARY KEY (id_cupom_recebimento)
);
-- Stands in for the TEF operations of a receipt: CRT a card sale, CNC its cancellation.
CREATE TABLE kaldo_pdv.tef_operacao (
  id_tef_operacao numeric NOT NULL,
  id_cupom_recebimento numeric NOT NULL REFERENCES kaldo_pdv.cupom_recebimento (id_cupom_recebimento),
  tipo varchar(3) NOT NULL,
  CONSTRAINT tef_operacao_pkey PRIMARY KEY (id_tef_operacao)
);
