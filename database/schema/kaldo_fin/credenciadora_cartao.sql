-- The card acquirers, one per checkout integration type of the collection
-- species: the CNPJ an NF-e names for a card payment of that integration.
CREATE TABLE kaldo_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric NOT NULL,
  tipo_integracao_api numeric NOT NULL,
  cnpj varchar(14),
  CONSTRAINT credenciadora_cartao_pkey PRIMARY KEY (id_credenciadora_cartao)
);
