-- KALDO_VEN: sales and shipping.
CREATE TABLE kaldo_ven.entidade (
  id_entidade numeric NOT NULL,
  ativa numeric,
  nome varchar(100),
  tipo_entidade varchar(1),
  fantasia varchar(100),
  codigo_entidade numeric,
  cpf_cnpj varchar(20),
  nao_contribuinte_icms numeric,  -- 1: not an ICMS taxpayer
  uf varchar(2),  -- EX: abroad
  cep varchar(10),
  razao_social varchar(100),
  inscricao_estadual varchar(20),
  indicador_ie numeric,  -- 1 contributor, 2 exempt, 9 not a contributor
  inscricao_suframa varchar(20),
  endereco varchar(100),
  numero varchar(10),
  bairro varchar(60),
  cidade varchar(60),
  codigo_municipio varchar(7),
  tipo_pessoa varchar(1),
  codigo_pais numeric,
  rg_inscricao varchar(20),
  fone varchar(20),
  inscricao_municipal varchar(20),
  simples_nacional numeric,  -- 1: the entity is in the Simples Nacional
  id_pais numeric,  -- the entity's country (KALDO_FIS.PAIS)
  CONSTRAINT entidade_pkey PRIMARY KEY (id_entidade)
);

CREATE VIEW kaldo_ven.v_entidade AS
SELECT e.id_entidade, e.nome, e.ativa, e.codigo_entidade, e.fantasia, e.cpf_cnpj FROM kaldo_ven.entidade e;
