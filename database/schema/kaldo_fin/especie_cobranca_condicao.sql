-- Ours: the payment conditions a billing species is limited to; stands in
-- for the rule behind KALDO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA
-- (a species without rows here goes with every condition).
CREATE TABLE kaldo_fin.especie_cobranca_condicao (
  id_especie_cobranca numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  CONSTRAINT especie_cobranca_condicao_pkey PRIMARY KEY (id_especie_cobranca, sequencial_condicao_pagamento)
);
