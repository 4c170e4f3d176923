CREATE SEQUENCE kaldo_agr.sq_emissao_receituario;
-- Our name: the numbers of the prescriptions, one series for all of them.
CREATE SEQUENCE kaldo_agr.sq_numero_receita;

-- Emitted prescriptions: one per prescribed item of a note, signed under an
-- agronomist's registration.
CREATE TABLE kaldo_agr.emissao_receituario (
  id_emissao_receituario numeric NOT NULL,
  id_item_saida_produto numeric NOT NULL,
  id_receituario numeric NOT NULL,
  numero_receita numeric NOT NULL,
  id_agronomo_art numeric NOT NULL,
  CONSTRAINT emissao_receituario_pkey PRIMARY KEY (id_emissao_receituario),
  CONSTRAINT emissao_receituario_receituario FOREIGN KEY (id_receituario)
    REFERENCES kaldo_agr.receituario (id_receituario),
  CONSTRAINT emissao_receituario_art FOREIGN KEY (id_agronomo_art) REFERENCES kaldo_agr.agronomo_art (id_agronomo_art)
);
CREATE INDEX emissao_receituario_item ON kaldo_agr.emissao_receituario USING btree (id_item_saida_produto);
