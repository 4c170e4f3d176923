-- Requests to change a client's credit limit; the credit analysis sets the
-- state and the approval columns.
CREATE SEQUENCE kaldo_fin.sq_limite_solicitacao;

CREATE TABLE kaldo_fin.limite_solicitacao (
  id_limite_solicitacao numeric NOT NULL,
  codigo_cliente numeric,
  data timestamp(0),
  usuario varchar(30),
  valor_solicitado numeric,
  motivo varchar(128),
  situacao varchar(1),  -- P pending, E under evaluation, A approved, C refused
  origem varchar(2),
  data_situacao timestamp(0),
  valor_anterior numeric,
  valor_aprovado numeric,
  valor_recomendado numeric,
  observacao varchar(500),
  sequencial_situacao_cliente numeric,
  situacao_aprovada varchar(1),
  data_aprovacao timestamp(0),
  usuario_aprovacao varchar(30),
  CONSTRAINT limite_solicitacao_pkey PRIMARY KEY (id_limite_solicitacao)
);
