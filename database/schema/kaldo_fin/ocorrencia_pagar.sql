-- Occurrence kinds of payable titles: whether an occurrence takes a
-- complement and of what kind ("D" date, "C" text, "V", "U", "N" a number),
-- which title datum it concerns and how it changes it.
CREATE TABLE kaldo_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric NOT NULL,
  descricao varchar(60),
  tipo_complemento varchar(1),
  campo_modificacao varchar(1),   -- "A" the abatement, "U" the title number, "R" the bank's title number
  tipo_modificacao varchar(1),    -- "A" replaces the value
  atualiza_titulo numeric,        -- 1: the occurrence changes the title
  complemento numeric,            -- 1: the occurrence takes a complement
  CONSTRAINT ocorrencia_pagar_pkey PRIMARY KEY (id_ocorrencia_pagar)
);
