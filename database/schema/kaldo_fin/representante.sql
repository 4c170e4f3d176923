-- Agents (representatives): their names as the order lists show them, their
-- entity and their commission kind.
CREATE TABLE kaldo_fin.representante (
  codigo_representante numeric NOT NULL,
  razao_social varchar(100),
  nome_fantasia varchar(100),
  id_entidade numeric,
  id_tipo_comissao numeric,
  fone varchar(20),
  e_mail varchar(100),
  -- order detail screen
  tipo_agente varchar(1),
  venda_padrao varchar(1),
  CONSTRAINT representante_pkey PRIMARY KEY (codigo_representante)
);
