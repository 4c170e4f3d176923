-- Fuel orders of a trip, handed to the fuel station.
CREATE TABLE kaldo_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric NOT NULL,
  id_cte_viagem numeric NOT NULL,
  codigo_ordem_abastecimento numeric,
  completar_tanque numeric DEFAULT 0,
  quantidade numeric,
  codigo_fornecedor numeric,
  id_entidade_gerente numeric,
  data_cancelamento timestamp(0),
  usuario_cancelamento varchar(30),
  sequencial_nota_entrada numeric,
  CONSTRAINT cte_viagem_abastecimento_pkey PRIMARY KEY (id_cte_viagem_abastecimento)
);
CREATE INDEX cte_viagem_abastecimento_viagem ON kaldo_fis.cte_viagem_abastecimento USING btree (id_cte_viagem);
