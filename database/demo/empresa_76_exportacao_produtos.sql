-- Demo data of the shipped-box transfer (kaldo-host --tela exportacao-produtos).
-- Company 76. Order 76001 (client 7601) holds six boxes: four of product 7601
-- "Coxa" and two of 7602 "Asa"; order 76002 (client 7602) holds two boxes of
-- 7601 and has an item of each product, so every box can move either way
-- (type 76001 as origin, 76002 as destination, item 0 on both sides).
-- Keys 7601 to 7699, 76001 to 76099, 760011 to 760099 and 7600101 to 7600299.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (76, 'Frigorífico Demonstração Transferência', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 76)
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social)
VALUES (7601, 'Frigorífico Origem Demonstração'),
       (7602, 'Mercado Destino Demonstração');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao)
VALUES (7601, '7601', 'Coxa', 0),
       (7602, '7602', 'Asa', 0);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao,
       data_entrega)
VALUES (76001, 76001, 76, 7601, 'A', '2026-12-10', '2026-12-14'),
       (76002, 76002, 76, 7602, 'A', '2026-12-10', '2026-12-15');

INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
VALUES (760011, 76001, 7601),
       (760012, 76001, 7602),
       (760021, 76002, 7601),
       (760022, 76002, 7602);

INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
       numero_caixa, peso, quantidade, id_lote, data_producao, peso_embalagem, distribuido, codigo_almoxarifado, liberado,
       usuario_criacao)
VALUES (7600101, 760011, 7601, '76000101', 10.5, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO'),
       (7600102, 760011, 7601, '76000102', 11.2, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO'),
       (7600103, 760011, 7601, '76000103', 10.8, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO'),
       (7600104, 760011, 7601, '76000104', 12.0, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO'),
       (7600105, 760012, 7602, '76000105', 5.4, 1, 'L7602', '2026-12-09', 0.2, 0, 3, 0, 'KALDO_DEMO'),
       (7600106, 760012, 7602, '76000106', 5.1, 1, 'L7602', '2026-12-09', 0.2, 0, 3, 0, 'KALDO_DEMO'),
       (7600201, 760021, 7601, '76000201', 11.0, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO'),
       (7600202, 760021, 7601, '76000202', 10.9, 1, 'L7601', '2026-12-09', 0.5, 0, 3, 0, 'KALDO_DEMO');

-- The items' shipped totals agree with their boxes.
UPDATE kaldo_ven.item_pedido I
   SET quantidade_expedido = s.quantidade, quantidade_peso = s.peso, expedido = 1
  FROM (SELECT sequencial_item_pedido, sum(quantidade) quantidade, sum(peso) peso
          FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 760011 AND 760022
         GROUP BY sequencial_item_pedido) s
 WHERE I.sequencial_item_pedido = s.sequencial_item_pedido;
