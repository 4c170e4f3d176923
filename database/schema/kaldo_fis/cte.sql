-- Road transport documents (CT-e): 'D' in typing, 'P' in processing, 'A'
-- authorised, 'G' denied, 'C' cancelled. The load-list list counts them per
-- load list through its notes.
CREATE TABLE kaldo_fis.cte (
  id_cte numeric NOT NULL,
  sequencial_nota_saida numeric,
  codigo_empresa numeric,
  id_categoria_cte numeric,
  especie varchar(5),
  serie varchar(3),
  numero_documento numeric,
  situacao varchar(1),
  chave_acesso varchar(44),
  forma_emissao numeric,
  tipo_cte numeric,
  tomador_papel numeric,
  id_entidade_emitente numeric,
  id_entidade_remetente numeric,
  id_entidade_destinatario numeric,
  id_entidade_tomador numeric,
  data_emissao timestamp(0),
  valor_prestacao_servico_total numeric,
  valor_total_carga numeric,
  -- Ours: 1 once the CT-e is closed for emission (only closed ones are managed).
  fechado numeric DEFAULT 0,
  numero_protocolo varchar(30),
  data_autorizacao timestamp(0),
  observacoes_gerais text,
  CONSTRAINT cte_pkey PRIMARY KEY (id_cte)
);
