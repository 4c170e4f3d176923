-- A manifest with its emitter, vehicles and totals: the table's columns and
-- the emitter's and carrier's names.
CREATE VIEW kaldo_fis.v_mdfe AS
SELECT m.*,
       e.razao_social AS emitente, COALESCE(m.emitente_cnpj, kaldo.so_numero(e.cgc)) AS cnpj_emitente,
       t.razao_social AS transportadora
  FROM kaldo_fis.mdfe m
  LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = m.sequencial_transportadora;
