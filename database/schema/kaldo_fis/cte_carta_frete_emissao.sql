-- One row per print of a freight letter: a letter with a row counts as printed.
CREATE SEQUENCE kaldo_fis.sq_cte_carta_frete_emissao;

CREATE TABLE kaldo_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric NOT NULL,
  id_cte_carta_frete numeric NOT NULL REFERENCES kaldo_fis.cte_carta_frete (sequencial_carta_frete),
  usuario varchar(30),
  data timestamp(0),
  CONSTRAINT cte_carta_frete_emissao_pkey PRIMARY KEY (id_cte_carta_frete_emissao)
);
CREATE INDEX cte_carta_frete_emissao_carta ON kaldo_fis.cte_carta_frete_emissao USING btree (id_cte_carta_frete);
