CREATE VIEW kaldo_fis.v_mdfe AS
SELECT m.id_mdfe, m.sequencial_romaneio, m.codigo_empresa, m.numero_mdfe, m.serie, m.situacao,
       m.situacao_fechamento, m.forma_emissao, m.chave, m.tipo_transportador, m.data_emissao,
       e.razao_social AS emitente, e.cnpj AS cnpj_emitente,
       m.placa_veiculo1, m.renavam_veiculo1, m.proprietario_veiculo1,
       m.placa_veiculo2, m.renavam_veiculo2, m.proprietario_veiculo2,
       m.placa_veiculo3, m.renavam_veiculo3, m.proprietario_veiculo3,
       m.placa_veiculo4, m.renavam_veiculo4, m.proprietario_veiculo4,
       m.categoria, m.classificacao_fiscal, m.produto_predominante,
       t.razao_social AS transportadora
  FROM kaldo_fis.mdfe m
  LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = m.sequencial_transportadora;
