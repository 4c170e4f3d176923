-- Occurrence kinds of payable titles: what an occurrence's complement is
-- ("N" a number) and which title column it changes, and how.
CREATE TABLE kaldo_fin.ocorrencia_pagar (
  codigo_ocorrencia numeric NOT NULL,
  descricao varchar(60),
  tipo_complemento varchar(1),
  campo_modificacao varchar(1),   -- "A" the abatement
  tipo_modificacao varchar(1),    -- "A" replaces the value
  atualiza_titulo numeric,        -- 1: the occurrence changes the title
  CONSTRAINT ocorrencia_pagar_pkey PRIMARY KEY (codigo_ocorrencia)
);
