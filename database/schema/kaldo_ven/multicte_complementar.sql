-- Complementary CT-e of the freight platform, read by the incoming-invoice list.
CREATE TABLE kaldo_ven.multicte_complementar (
  id_multicte_complementar numeric NOT NULL,
  integrado numeric,
  protocolo_integracao numeric,
  cte_numero numeric,
  cte_serie numeric,
  cte_chave_acesso varchar(44),
  cte_data_emissao timestamp(0),
  cte_situacao varchar(1),
  cte_xml text,
  cte_log_erros varchar(4000),
  cte_finalizado numeric DEFAULT 0,
  CONSTRAINT multicte_complementar_pkey PRIMARY KEY (id_multicte_complementar)
);
