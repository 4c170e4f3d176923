-- Prescription rules: for a unit product and a culture, the pest, the
-- application and its dose, and the handling and recommendation texts.
CREATE TABLE kaldo_agr.receituario (
  id_receituario numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  id_cultura numeric NOT NULL,
  id_praga numeric,
  id_forma_aplicacao numeric,
  nome_comercial varchar(100),
  dosagem numeric,
  unidade_medida_dosagem varchar(6),
  unidade_medida_area varchar(6),
  numero_aplicacao numeric,
  formulacao varchar(60),
  concentracao varchar(60),
  epoca_aplicacao varchar(100),
  intervalo_seguranca varchar(60),
  manejo text,
  recomendacao text,
  CONSTRAINT receituario_pkey PRIMARY KEY (id_receituario),
  CONSTRAINT receituario_cultura FOREIGN KEY (id_cultura) REFERENCES kaldo_agr.cultura (id_cultura),
  CONSTRAINT receituario_praga FOREIGN KEY (id_praga) REFERENCES kaldo_agr.praga (id_praga),
  CONSTRAINT receituario_forma_aplicacao FOREIGN KEY (id_forma_aplicacao)
    REFERENCES kaldo_agr.forma_aplicacao (id_forma_aplicacao)
);
CREATE INDEX receituario_produto_cultura ON kaldo_agr.receituario USING btree (sequencial_produto, id_cultura);
