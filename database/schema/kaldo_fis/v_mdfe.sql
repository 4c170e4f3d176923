-- A manifest with its emitter, vehicles and totals: the table's columns, the
-- vehicles' plates and owners also under the names the manifest's text reads
-- (VEICULOn_PLACA, VEICULOn_PROPRIETARIO_NOME), and the emitter's and
-- carrier's names.
CREATE VIEW kaldo_fis.v_mdfe AS
SELECT m.*,
       m.placa_veiculo1 AS veiculo1_placa, m.proprietario_veiculo1 AS veiculo1_proprietario_nome,
       m.placa_veiculo2 AS veiculo2_placa, m.proprietario_veiculo2 AS veiculo2_proprietario_nome,
       m.placa_veiculo3 AS veiculo3_placa, m.proprietario_veiculo3 AS veiculo3_proprietario_nome,
       m.placa_veiculo4 AS veiculo4_placa, m.proprietario_veiculo4 AS veiculo4_proprietario_nome,
       e.razao_social AS emitente, COALESCE(m.emitente_cnpj, kaldo.so_numero(e.cgc)) AS cnpj_emitente,
       t.razao_social AS transportadora
  FROM kaldo_fis.mdfe m
  LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = m.sequencial_transportadora;
