CREATE TABLE kaldo_pec.acerto (
  id_acerto numeric NOT NULL,
  id_ordem_compra_gado numeric,
  situacao varchar(1),  -- F closed
  sequencial_nota_entrada numeric,
  seq_nota_saida_devolucao numeric,
  seq_nota_entrada_devolucao numeric,
  valor_funrural numeric,
  valor_adiantamento numeric,
  icms_origem numeric,
  data_acerto timestamp(0),
  CONSTRAINT acerto_pkey PRIMARY KEY (id_acerto)
);
