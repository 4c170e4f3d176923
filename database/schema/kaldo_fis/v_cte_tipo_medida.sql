-- The layout's unit code (cUnid) and measure type of each unit.
CREATE VIEW kaldo_fis.v_cte_tipo_medida AS
  SELECT u.unidade, u.codigo_unidade, u.tipo_medida
    FROM (VALUES ('M3', '00', 'METRO CUBICO'), ('KG', '01', 'PESO BRUTO'), ('TON', '02', 'TONELADA'),
                 ('UN', '03', 'UNIDADE'), ('LT', '04', 'LITROS'), ('MMBTU', '05', 'MMBTU')) u (unidade, codigo_unidade, tipo_medida);
