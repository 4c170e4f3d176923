-- Retained ICMS-ST control: the units of an incoming item (entry and
-- material) that each outgoing note used, and what is still available.
CREATE TABLE kaldo_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric NOT NULL,
  sequencial_nota_saida numeric NOT NULL,
  sequencial_nota_entrada numeric,
  codigo_material numeric,
  unidades_utilizadas numeric DEFAULT 0,
  unidades_disponiveis numeric DEFAULT 0,
  CONSTRAINT controle_icmsst_retido_pkey PRIMARY KEY (id_controle_icmsst_retido)
);
CREATE INDEX controle_icmsst_retido_nota ON kaldo_ven.controle_icmsst_retido USING btree (sequencial_nota_saida);
CREATE INDEX controle_icmsst_retido_entrada ON kaldo_ven.controle_icmsst_retido USING btree (sequencial_nota_entrada, codigo_material);
