CREATE TABLE kaldo_fin.banco (
  codigo_banco numeric NOT NULL,
  sequencial_conta_corrente numeric,
  nome varchar(100),
  tipo_numeracao_boleto varchar(1),  -- "B" our-numbers per bank, else per account
  numero_boleto numeric,
  numero_documento_boleto varchar(1),  -- "P" order, "N" note, else the title
  local_pagamento varchar(200),
  codigo_empresa_banco varchar(20),
  digito_empresa_banco varchar(2),
  observacao_boleto text,
  html_boleto_cobrebemx text,
  procedure_imprime_boleto varchar(100),  -- the export that prints its dot-matrix slips
  banco_correspondente numeric,  -- 1: works through a correspondent bank
  leiaute_pagfor varchar(20),  -- the electronic-payment layout ("CNAB 240" or the older Pagfor)
  remessa_pagamento_eletronico varchar(20),  -- set: the bank takes electronic payments
  CONSTRAINT banco_pkey PRIMARY KEY (codigo_banco)
);
