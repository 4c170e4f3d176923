-- Cargo insurance of a CT-e and its registration with the insurer: 'A'
-- registered, 'P' pending (also null), 'C' registration cancelled.
CREATE TABLE kaldo_fis.cte_seguro (
  id_cte_seguro numeric NOT NULL,
  id_cte numeric NOT NULL,
  id_seguradora numeric,
  responsavel_seguro numeric,
  situacao_averbacao varchar(1),
  origem_averbacao varchar(1),
  numero_averbacao varchar(60),
  nome_seguradora varchar(30),
  numero_apolice varchar(20),
  valor_carga numeric,
  -- The insurer's answers to the registration and to its cancellation, who and when.
  xml_retorno_averbacao text,
  xml_retorno_cancelamento text,
  usuario_averbacao varchar(30),
  data_averbacao timestamp(0),
  usuario_cancelamento varchar(30),
  data_cancelamento timestamp(0),
  CONSTRAINT cte_seguro_pkey PRIMARY KEY (id_cte_seguro)
);
CREATE INDEX cte_seguro_cte ON kaldo_fis.cte_seguro USING btree (id_cte);
