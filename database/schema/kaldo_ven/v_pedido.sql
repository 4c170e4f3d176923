-- The orders as the note-generation dialog reads them.
CREATE VIEW kaldo_ven.v_pedido AS
SELECT p.sequencial_pedido, p.numero_pedido, p.sequencial_romaneio, p.codigo_empresa, p.codigo_cliente,
       c.razao_social razao_social_cliente, p.codigo_representante, r.razao_social razao_social_representante,
       p.sequencial_categoria_pedido, p.ordem_carregamento, p.valor_frete, p.situacao
  FROM kaldo_ven.pedido p
  LEFT JOIN kaldo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN kaldo_fin.representante r ON r.codigo_representante = p.codigo_representante;
