CREATE SEQUENCE kaldo_fin.sq_historico_homologacao;

CREATE TABLE kaldo_fin.historico_homologacao (
  id_historico_homologacao numeric NOT NULL,
  sequencial_conta_corrente numeric,
  id_especie_cobranca numeric,
  tipo varchar(1),
  sequencial_titulo_receber numeric,
  usuario varchar(30),
  data timestamp(0),
  CONSTRAINT historico_homologacao_pkey PRIMARY KEY (id_historico_homologacao)
);
