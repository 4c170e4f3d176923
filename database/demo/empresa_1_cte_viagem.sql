-- Demo of the CT-e tabs of the document centre (keys 37700-37799): load list
-- 37701 of company 1 with two authorised notes whose orders travel on trip
-- 37701, which carries three closed CT-e in typing (the second of a manual
-- category, the third insured with the issuer's responsibility). The first is
-- of layout 3.00, the others of 4.00; the third carries five vehicles (the
-- text sends four), two drivers, two NF-e, cargo and components. Opening
-- "&eDoc" on the load list shows the Viagem tab; `tools/run --edoc
-- cte:37701,37702,37703` opens the CTe tab on them.
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, cidade, uf, tipo_pessoa)
VALUES (37701, 'Atacado Tomador do Frete Ltda', 'Tomador Frete', '55.666.777/0001-20', 'Campinas', 'SP', 'J')
ON CONFLICT (id_entidade) DO NOTHING;
-- The client of the orders, as the order list names it.
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade, uf)
VALUES (37701, 37701, 'Atacado Tomador do Frete Ltda', 'Campinas', 'SP')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail)
VALUES (37701, 'fiscal@tomadorfrete.example', 'FA', 37701), (37701, 'logistica@tomadorfrete.example', 'FA', 37701);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, expedido)
VALUES (37701, 1, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 1);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, data_emissao)
SELECT 37700 + n, 537700 + n, 37701, 1, 37701, 'F', date_trunc('day', LOCALTIMESTAMP(0)) FROM generate_series(1, 2) n;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie, serie,
                                   numero_documento, situacao, forma_emissao, chave_acesso, id_entidade_dest,
                                   sequencial_romaneio, data_emissao, data_autorizacao, numero_protocolo, valor_total,
                                   usuario_criacao, data_criacao)
SELECT 37700 + n, 1, 1, 'F', 37700 + n, 'NFE', '1', 37700 + n, 'A', 1,
       '3526121122233300018155001' || lpad((37700 + n)::text, 9, '0') || '1' || lpad((37700 + n)::text, 8, '0') || n::text,
       37701, 37701, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours 5 minutes', '135260000037700', 500 * n, 'KALDO_DEMO',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours'
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, numero_nota, data_saida, valor_total)
SELECT 37700 + n, 37700 + n, 37701, 37700 + n, 1, 37700 + n, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 500 * n
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (37701, 'Frete de Venda', 0, 0), (37702, 'Frete Manual', 1, 0);
INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, situacao,
                           forma_emissao, tipo_cte, tomador_papel, tomador_id_entidade, data_emissao,
                           valor_prestacao_servico_total, valor_total_carga, fechado)
VALUES (37701, 1, 37701, 'CTe', '1', 37701, 'D', 1, 0, 3, 37701, date_trunc('day', LOCALTIMESTAMP(0)), 1250.00, 48500.00, 1),
       (37702, 1, 37702, 'CT', '1', 37702, 'D', 1, 0, 3, 37701, date_trunc('day', LOCALTIMESTAMP(0)), 830.50, 22100.75, 1),
       (37703, 1, 37701, 'CTe', '1', 37703, 'D', 1, 0, 3, 37701, date_trunc('day', LOCALTIMESTAMP(0)), 2140.90, 103250.10, 1);
INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem, subcontratacao)
VALUES (37701, 1, date_trunc('day', LOCALTIMESTAMP(0)), 0);
INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte, id_categoria_cte)
VALUES (37701, 37701, 37701, 37701, 37701), (37702, 37701, 37702, 37702, 37702), (37703, 37701, 37702, 37703, 37701);
-- The insurer on the web service (tools/run gives it the fake insurer's login).
INSERT INTO kaldo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, bo_enviar_averbacao_pendente,
                                  numero_dia_envio)
VALUES (37701, 'Seguradora Demonstração', 1, 'DEMO', 1, 5);
INSERT INTO kaldo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao)
VALUES (37703, 37703, 37701, 4, 'P');
INSERT INTO kaldo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
VALUES (37703, 37703, 37701);
-- What the CT-e texts read: layout, route, taxes, parties, documents and vehicles.
UPDATE kaldo_fis.cte c
   SET versao_modal = CASE c.id_cte WHEN 37701 THEN '3.00' ELSE '4.00' END,
       chave_acesso = '3526121122233300018157001' || lpad(c.id_cte::text, 9, '0') || '1' || lpad(c.id_cte::text, 8, '0') ||
                      (c.id_cte % 10)::text,
       cfop = '6353', natureza_operacao = 'PRESTACAO DE SERVICO DE TRANSPORTE', tipo_servico = 0,
       remetente_id_entidade = 37701, destinatario_id_entidade = 37701,
       codigo_municipio_inicio = '3550308', municipio_inicio = 'São Paulo', uf_inicio = 'SP',
       codigo_municipio_fim = '3509502', municipio_fim = 'Campinas', uf_fim = 'SP', retira = 1,
       cst_icms = '00', base_icms = c.valor_prestacao_servico_total, perc_icms = 12,
       valor_icms = round(c.valor_prestacao_servico_total * 0.12, 2), produto_predominante = 'CARNE BOVINA RESFRIADA',
       rntrc = '12345678'
 WHERE c.id_cte IN (37701, 37702, 37703);
INSERT INTO kaldo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT 37700 + n, 37703, '55', nf.chave_acesso FROM generate_series(1, 2) n
  JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = 37700 + n;
INSERT INTO kaldo_fis.cte_componente_transporte (id_cte_componente_transporte, descricao)
VALUES (37701, 'Frete Peso'), (37702, 'Pedágio');
INSERT INTO kaldo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_cte_componente_transporte, valor)
VALUES (37701, 37703, 37701, 2000.90), (37702, 37703, 37702, 140.00);
INSERT INTO kaldo_fis.cte_carga (id_cte_carga, id_cte, unidade, quantidade) VALUES (37701, 37703, 'KG', 18250);
INSERT INTO kaldo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tara, capacidade_kg, tipo_propriedade, tipo_veiculo,
                                   tipo_rodado, tipo_carroceria, uf)
SELECT 37700 + n, 37703, 'DEM' || n || 'A0' || n, 9000, 30000, 'P', CASE WHEN n = 1 THEN 0 ELSE 1 END, '03', '02', 'SP'
  FROM generate_series(1, 5) n;
INSERT INTO kaldo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
VALUES (37701, 37703, 'João Motorista', '987.654.321-00'), (37702, 37703, 'Pedro Ajudante', '123.456.789-09');
