-- A trip advance paid through a supplier advance; such advances have no balance of their own.
CREATE TABLE kaldo_ven.adiantamento_viagem (
  id_adiantamento_viagem numeric NOT NULL,
  id_adiantamento_fornecedor numeric,
  CONSTRAINT adiantamento_viagem_pkey PRIMARY KEY (id_adiantamento_viagem)
);
