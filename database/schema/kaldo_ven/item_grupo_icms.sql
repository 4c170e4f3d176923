CREATE TABLE kaldo_ven.item_grupo_icms (
  sequencial_item_grupo_icms numeric NOT NULL,
  sequencial_grupo_icms numeric,
  sequencial_categoria_pedido numeric,
  destino numeric,
  codigo_situacao_tributaria varchar(3),
  calcula_icmsst_retido_ant numeric,
  codigo_natureza_operacao numeric,
  observacao text,
  aliquota numeric,
  reducao numeric,
  desconto_suframa numeric,  -- percent given to SUFRAMA clients
  -- Our name: the destination region (kaldo_mat.estado.codigo_regiao_uf) the
  -- SUFRAMA discount applies to.
  codigo_regiao_uf numeric,
  regime_ricms_decreto_49113 numeric DEFAULT 0,  -- 1: the remark is for customers under the decree's regime
  -- Our names: the rule's ICMS substitution (1 when the item's ICMS is
  -- withheld), its value-added margin, base reduction, proportional annulment
  -- and the destination's internal rate, in percent.
  substituicao numeric,
  margem_substituicao numeric,
  reducao_substituicao numeric,
  anulacao_proporcional numeric,
  icms_interno numeric,
  CONSTRAINT item_grupo_icms_pkey PRIMARY KEY (sequencial_item_grupo_icms)
);
