-- Cash closings of the point-of-sale terminals: a coupon created before a
-- closing of its terminal can no longer be cancelled.
CREATE TABLE kaldo_pdv.fechamento (
  id_fechamento numeric NOT NULL,
  codigo_empresa numeric NOT NULL REFERENCES kaldo_pdv.empresa (codigo_empresa),
  sequencial_pdv numeric NOT NULL REFERENCES kaldo_pdv.pdv (sequencial_pdv),
  data_fechamento timestamp(0) NOT NULL,
  CONSTRAINT fechamento_pkey PRIMARY KEY (id_fechamento)
);
CREATE INDEX fechamento_pdv_data_idx ON kaldo_pdv.fechamento (sequencial_pdv, data_fechamento);
