-- The GPS payment codes of the social-security payments a tax payment may take.
CREATE TABLE kaldo_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric NOT NULL,
  codigo varchar(4),
  descricao varchar(400),
  CONSTRAINT parametro_pagamento_inss_pkey PRIMARY KEY (id_parametro_pagamento_inss)
);
