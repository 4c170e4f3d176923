-- The notes a freight bill transports.
CREATE SEQUENCE kaldo_pec.sq_frete_ctrc_nota;
CREATE TABLE kaldo_pec.frete_ctrc_nota (
  id_frete_ctrc_nota numeric NOT NULL,
  id_frete_ctrc numeric,
  sequencial_nota_saida numeric,
  nota_fiscal_propria numeric,      -- 1 own note, 0 another issuer's
  modelo_nf varchar(2),             -- 55 NF-e, 1A paper note
  serie varchar(5),
  numero_documento numeric,
  data_emissao timestamp(0),
  base_calculo_icms numeric,
  valor_icms numeric,
  base_calculo_icms_st numeric,
  valor_icms_st numeric,
  valor_produtos numeric,
  valor_total_nf numeric,
  codigo_natureza_operacao numeric,
  chave_acesso_nfe varchar(44),
  CONSTRAINT frete_ctrc_nota_pkey PRIMARY KEY (id_frete_ctrc_nota)
);
CREATE INDEX frete_ctrc_nota_frete ON kaldo_pec.frete_ctrc_nota (id_frete_ctrc);
