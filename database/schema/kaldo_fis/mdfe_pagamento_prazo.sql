-- Term instalments of a manifest's freight payment.
CREATE SEQUENCE kaldo_fis.sq_mdfe_pagamento_prazo;

CREATE TABLE kaldo_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_pagamento_prazo'::regclass),
  id_mdfe_pagamento_frete numeric NOT NULL REFERENCES kaldo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete),
  data_vencimento timestamp(0),
  valor_parcela numeric,
  CONSTRAINT mdfe_pagamento_prazo_pkey PRIMARY KEY (id_mdfe_pagamento_prazo)
);
CREATE INDEX mdfe_pagamento_prazo_pag ON kaldo_fis.mdfe_pagamento_prazo USING btree (id_mdfe_pagamento_frete);
