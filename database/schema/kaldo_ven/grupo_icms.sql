-- ICMS groups: per group, order category and destination state, the tax
-- situation, rate, reduction, substitution factors and the printed remark.
CREATE TABLE kaldo_ven.grupo_icms (
  id_grupo_icms_regra numeric NOT NULL,
  id_grupo_icms numeric,
  codigo_grupo varchar(10),
  sequencial_categoria_pedido numeric,
  uf_destino varchar(2),
  codigo_situacao_tributaria varchar(3),
  aliquota_icms numeric,
  reducao_icms numeric,
  substituicao numeric,
  margem_substituicao numeric,
  reducao_substituicao numeric,
  anulacao_proporcional numeric,
  icms_interno numeric,
  observacao varchar(600),
  -- The group's key as the products name it (produto.sequencial_grupo_icms).
  sequencial_grupo_icms numeric,
  CONSTRAINT grupo_icms_pkey PRIMARY KEY (id_grupo_icms_regra)
);
