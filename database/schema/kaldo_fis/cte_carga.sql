-- Cargo quantities of a CT-e, by unit.
CREATE TABLE kaldo_fis.cte_carga (
  id_cte_carga numeric NOT NULL,
  id_cte numeric NOT NULL,
  unidade varchar(6),
  tipo_medida varchar(20),
  quantidade numeric,
  CONSTRAINT cte_carga_pkey PRIMARY KEY (id_cte_carga)
);
CREATE INDEX cte_carga_cte ON kaldo_fis.cte_carga USING btree (id_cte);

-- The layout's unit code (cUnid) and measure type of each unit.
CREATE VIEW kaldo_fis.v_cte_tipo_medida AS
  SELECT u.unidade, u.codigo_unidade, u.tipo_medida
    FROM (VALUES ('M3', '00', 'METRO CUBICO'), ('KG', '01', 'PESO BRUTO'), ('TON', '02', 'TONELADA'),
                 ('UN', '03', 'UNIDADE'), ('LT', '04', 'LITROS'), ('MMBTU', '05', 'MMBTU')) u (unidade, codigo_unidade, tipo_medida);
