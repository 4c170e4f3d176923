-- Ours: stands in for the installation's code tables behind the four views
-- below, which the Banrisul, Safra, Sofisa and Sicoob pages of the payment
-- screen list. Each row is one code of one list for one paying bank; the rows
-- are installation data (the demo's are ours).
--   lista: "M" forms of posting, "F" service types, "C" service-type
--   complements, "T" TED purposes.
CREATE TABLE kaldo_fin.codigo_pagamento_banco (
  lista varchar(1) NOT NULL,
  codigo_banco numeric NOT NULL,
  codigo varchar(5) NOT NULL,
  descricao varchar(100),
  tipo varchar(2),  -- forms of posting: the kind of sub-page the code opens
  enviar_observacao numeric,  -- forms of posting: 1 sends the title's remark
  CONSTRAINT codigo_pagamento_banco_pkey PRIMARY KEY (lista, codigo_banco, codigo)
);

-- The column eviar_observacao is spelled so, as the screens read it.
CREATE VIEW kaldo_fin.v_descricao_modalidade_pagto AS
SELECT c.codigo modalidade_pagamento, c.descricao descricao_modalidade, c.codigo_banco, c.tipo,
       c.enviar_observacao eviar_observacao
  FROM kaldo_fin.codigo_pagamento_banco c
 WHERE c.lista = 'M';

CREATE VIEW kaldo_fin.v_finalidade_doc_pagto AS
SELECT c.codigo finalidade_doc, c.descricao descricao_finalidade_doc, c.codigo_banco
  FROM kaldo_fin.codigo_pagamento_banco c
 WHERE c.lista = 'F';

CREATE VIEW kaldo_fin.v_comp_tipo_servico_pagto AS
SELECT c.codigo comp_tipo_servico, c.descricao descricao_comp_tipo_servico, c.codigo_banco
  FROM kaldo_fin.codigo_pagamento_banco c
 WHERE c.lista = 'C';

CREATE VIEW kaldo_fin.v_finalidade_ted_pagto AS
SELECT c.codigo finalidade_ted, c.descricao descricao_finalidade_ted, c.codigo_banco
  FROM kaldo_fin.codigo_pagamento_banco c
 WHERE c.lista = 'T';
