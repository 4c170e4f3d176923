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
  -- 1: the agent may give the promotional, financial and special discount
  desconto_promocional numeric,
  desconto_concedido numeric,
  desconto_especial numeric,
  percentual_limite_pedido numeric,
  CONSTRAINT representante_pkey PRIMARY KEY (codigo_representante)
);
