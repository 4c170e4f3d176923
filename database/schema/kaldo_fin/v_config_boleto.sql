-- The field configurations with the name of the layout each applies to.
CREATE VIEW kaldo_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.ordem, c.descricao, c.nome_campo, c.posicao,
       c.tamanho, c.tipo,
       CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END descricao_tipo
  FROM kaldo_fin.config_boleto c;
