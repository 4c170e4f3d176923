-- The point-of-sale terminals of a company.
CREATE TABLE kaldo_pdv.pdv (
  sequencial_pdv numeric NOT NULL,
  codigo_empresa numeric NOT NULL REFERENCES kaldo_pdv.empresa (codigo_empresa),
  descricao varchar(60),
  ativo numeric DEFAULT 1,
  modo_integracao varchar(10) DEFAULT 'ONLINE',
  tipo_emissao numeric DEFAULT 1,
  contingencia_data timestamp(0),
  contingencia_motivo varchar(256),
  nfce_impressora varchar(100),
  -- E: the server prints on nfce_impressora; L: the PDF printed here; P: print manager.
  forma_impressao varchar(1) DEFAULT 'E',
  -- The terminal's SAT server (CF-e SAT states) and the SAT unit's series.
  sat_ip varchar(100),
  sat_porta varchar(10),
  sat_serie varchar(10),
  CONSTRAINT pdv_pkey PRIMARY KEY (sequencial_pdv)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_pdv.pdv TO kaldo_administrador;
