-- Carriers, customers, drivers and vehicles of a load list.
CREATE TABLE kaldo_ven.transportadora (
  sequencial_transportadora numeric NOT NULL,
  razao_social varchar(100),
  cnpj varchar(20),
  endereco varchar(100),
  numero varchar(10),
  cidade varchar(60),
  uf varchar(2),
  gerar_conhecimento_transporte numeric,
  gera_mdfe_automatico numeric,
  id_entidade numeric,
  cgc varchar(20),
  mdfe_gerar numeric,
  tipo_pessoa varchar(1),
  bairro varchar(60),
  cep varchar(10),
  inscricao_estadual varchar(20),
  fone varchar(20),
  fax varchar(20),
  telefone varchar(20),  -- the phone as the stand-alone invoices read it
  placa_veiculo varchar(10),
  uf_placa varchar(2),
  utiliza_sistema_monitoramento numeric DEFAULT 0,  -- 1: the carrier's trips go to trip monitoring
  -- Notice of the notes of a load list by e-mail: 1 to send, with this template.
  enviar_email_transportadora numeric DEFAULT 0,
  id_auto_texto numeric,
  aceita_obs_subcontrato numeric DEFAULT 0,  -- 1: the freight bills may name it as subcontracted carrier
  -- The carrier's trade name and road registration, and whether the freight
  -- platform may release its payments (1).
  nome_fantasia varchar(100),
  rntrc varchar(20),
  liberacao_pagamento numeric,
  -- The carrier's instalment plan of freight titles (transp_parametros_parcelas)
  -- and how they are approved: "S" the first of several, "T" (empty) none.
  id_transp_parametros_regras numeric,
  criterio_aprovacao_parcelas varchar(1),
  CONSTRAINT transportadora_pkey PRIMARY KEY (sequencial_transportadora)
);
