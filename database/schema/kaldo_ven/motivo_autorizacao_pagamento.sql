-- KALDO_VEN: the meaning of the card service's reason codes.
CREATE TABLE kaldo_ven.motivo_autorizacao_pagamento (
  codigo_resposta varchar(10) NOT NULL,
  significado varchar(4000),
  CONSTRAINT motivo_autorizacao_pagamento_pkey PRIMARY KEY (codigo_resposta)
);
