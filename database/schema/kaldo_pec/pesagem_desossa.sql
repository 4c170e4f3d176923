-- KALDO_PEC: deboning weighings of a production order.
CREATE TABLE kaldo_pec.pesagem_desossa (
  id_pesagem_desossa numeric NOT NULL,
  id_ordem_producao numeric,
  peso numeric,
  data_movimento timestamp(0),
  id_lote_entrada numeric,  -- the boned batch
  CONSTRAINT pesagem_desossa_pkey PRIMARY KEY (id_pesagem_desossa)
);
