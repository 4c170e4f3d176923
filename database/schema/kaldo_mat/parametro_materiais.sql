-- Materials settings of a company, as the incoming notes read them: the
-- material of the items derived from service tax lines, the energy defaults
-- of the header and the default species of the payable titles of its notes.
CREATE TABLE kaldo_mat.parametro_materiais (
  codigo_empresa numeric NOT NULL,
  codigo_material_servico numeric,
  codigo_tipo_ligacao numeric,
  codigo_grupo_tensao numeric,
  sequencial_especie_default numeric,
  gerar_titulo_pagar_difal numeric,  -- 1: the rate difference of the notes makes payable titles
  considera_desc_oc_ne numeric DEFAULT 0,  -- 1: the linked orders' discount goes into the note's
  -- 1: writing off an incoming note's divergences takes a second login of a listed user
  permite_baixar_divergencia_ne numeric DEFAULT 0,
  complemento_titulo numeric,  -- 1: a note's title numbers take "-" and the title's order after the note number
  -- 1: a new incoming item takes the cost discount percentage below
  desconto_automatico_custo numeric DEFAULT 0,
  percentual_desconto_custo numeric,
  marcar_auto_nota_entrada_difal numeric DEFAULT 0,  -- 1: an incoming item with a rate difference ticks "DIF (+)" by itself
  CONSTRAINT parametro_materiais_pkey PRIMARY KEY (codigo_empresa)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.parametro_materiais FROM kaldo_user;
