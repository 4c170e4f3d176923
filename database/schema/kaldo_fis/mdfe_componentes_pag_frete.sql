-- Components of a manifest's freight payment.
CREATE SEQUENCE kaldo_fis.sq_mdfe_componentes_pag_frete;

CREATE TABLE kaldo_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_componentes_pag_frete'::regclass),
  id_mdfe_pagamento_frete numeric NOT NULL REFERENCES kaldo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete),
  tipo_componente varchar(2),
  valor_componente numeric,
  descricao varchar(100),
  CONSTRAINT mdfe_componentes_pag_frete_pkey PRIMARY KEY (id_mdfe_componentes_pag_frete)
);
CREATE INDEX mdfe_componentes_pag_frete_pag ON kaldo_fis.mdfe_componentes_pag_frete USING btree (id_mdfe_pagamento_frete);
