-- CT-e number ranges invalidated at the tax authority, per issuer entity.
CREATE SEQUENCE kaldo_fis.sq_cte_inutilizacao;

CREATE TABLE kaldo_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric NOT NULL,
  serie varchar(3),
  numero_inicial numeric,
  numero_final numeric,
  data_criacao timestamp(0),
  usuario_criacao varchar(30),
  motivo varchar(255),
  codigo_empresa numeric,
  numero_protocolo varchar(30),
  id_entidade_emit numeric,
  CONSTRAINT cte_inutilizacao_pkey PRIMARY KEY (id_cte_inutilizacao)
);
CREATE INDEX cte_inutilizacao_emitente ON kaldo_fis.cte_inutilizacao USING btree (id_entidade_emit);
