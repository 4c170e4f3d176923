-- Bank accounts registered on a supplier's entity for paying another party
-- (the favoured entity) of its payable titles.
CREATE TABLE kaldo_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric NOT NULL,
  id_entidade numeric NOT NULL,
  id_entidade_favorecido numeric,
  tipo_pessoa_favorecido varchar(1),
  codigo_banco numeric,
  agencia varchar(10),
  digito_agencia varchar(2),
  conta varchar(20),
  digito_conta varchar(2),
  ativa numeric,  -- 1: the account in use
  CONSTRAINT conta_corrente_entidade_pkey PRIMARY KEY (id_conta_corrente_entidade)
);
CREATE INDEX conta_corrente_entidade_entidades ON kaldo_fin.conta_corrente_entidade USING btree (id_entidade, id_entidade_favorecido);
