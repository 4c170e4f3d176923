-- The vehicles with their type and owner.
CREATE VIEW kaldo_fro.v_equipamento AS
SELECT e.codigo_equipamento, e.descricao, e.numero_placa, e.numero_patrimonio, e.tara_kg, e.tipo_rodado,
       e.id_integracao_ravex, e.codigo_tipo, e.codigo_proprietario
  FROM kaldo_fro.equipamento e;
