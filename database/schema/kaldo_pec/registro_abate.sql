-- KALDO_PEC: one slaughtered animal: its batch, sequence, sex, teeth, carcass
-- quality, the cattle purchase it came from and the slaughtering company.
CREATE TABLE kaldo_pec.registro_abate (
  id_registro_abate numeric NOT NULL,
  id_lote_abate numeric,
  sequencia_abate numeric,
  sexo varchar(1),
  qtde_dentes numeric,
  id_qualidade_carcaca numeric,
  id_ordem_compra_gado numeric,
  id_especie_gado numeric,
  codigo_empresa numeric,
  CONSTRAINT registro_abate_pkey PRIMARY KEY (id_registro_abate)
);
CREATE INDEX registro_abate_compra ON kaldo_pec.registro_abate USING btree (id_ordem_compra_gado);
