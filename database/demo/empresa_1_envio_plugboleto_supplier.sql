-- Demo of the steps after a send from the centre (keys 68500-68599): load
-- list 68501 of company 1 with two notes in typing, each with an open "CO"
-- title on bank 237's account 37501 of remittance type "PM" (from the
-- registration service's demo); "Envia" on its Romaneio tab has the demo's
-- document server authorise them, then registers, fetches and prints their
-- boletos with the service's fake. The second note's customer is analysed
-- by Supplier Pay (credit-analysis form 2), whose package stand-in records
-- each call and, in the demo, refuses none. Company 51's load lists (layout
-- "R") get a carrier that uses trip monitoring.
INSERT INTO kaldo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (68501, 'Supplier Pay', 0);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cnpj, cidade, uf, cep, endereco,
                               numero, bairro, forma_analise_credito, id_tipo_analise_credito)
VALUES (68501, 31501, 'Açougue Demonstração Ltda', 'Açougue Demonstração', '33.444.555/0001-02', 'São Paulo', 'SP',
        '01310-100', 'Av. Paulista', '900', 'Bela Vista', 1, NULL),
       (68502, 31501, 'Mercado Crédito Analisado Ltda', 'Mercado Crédito', '33.444.555/0001-02', 'São Paulo', 'SP',
        '01310-100', 'Av. Paulista', '910', 'Bela Vista', 2, 68501);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo,
            codigo_motorista, observacoes, expedido, frete)
VALUES (68501, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'A', 0, 'ENV6B01', 'MT', '068501', 9, 1, 1, 10,
        'Duas notas com boletos registrados no serviço de boletos', 1, 'C');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, ordem_carregamento, data_emissao,
            supplier_codigo_transacao)
SELECT 68500 + n, 568500 + n, 68501, 1, 68500 + n, 'F', 'BO', 0, 1, n, date_trunc('day', LOCALTIMESTAMP(0)),
       CASE WHEN n = 2 THEN 'SP-68502' END
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_faturar, quantidade_expedido, quantidade_peso, expedido, modo_embarque, tipo_unidade_medida)
SELECT 68500 + n, 68500 + n, 31501, 10 * n, 10 * n, 10 * n, 10 * n, 1, 'B', 'P' FROM generate_series(1, 2) n;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie, serie,
                                   numero_documento, situacao, forma_emissao, chave_acesso, senha_chave_acesso,
                                   natureza_operacao, finalidade_emissao, id_entidade_dest, modalidade_frete,
                                   sequencial_romaneio, data_emissao, data_saida_entrada, valor_base_icms, valor_icms,
                                   valor_produtos, valor_total, peso_bruto, usuario_criacao, data_criacao)
SELECT 68500 + n, 1, 1, 'F', 68500 + n, 'NFE', '1', 68500 + n, 'D', 1,
       '3526121122233300018155001' || lpad((68500 + n)::text, 9, '0') || '1' || lpad((68500 + n)::text, 8, '0') || n::text,
       lpad((68500 + n)::text, 8, '0'), 'VENDA DE MERCADORIA', 1, 31501, 9, 68501,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours',
       500 * n, 60 * n, 500 * n, 500 * n, 120 * n, 'KALDO_DEMO',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours 30 minutes'
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto, descricao,
                                 ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, cst_icms, base_icms,
                                 perc_icms, valor_icms, cst_ipi, cst_pis, cst_cofins)
SELECT 68500 + n, 68500 + n, 1, 31501, '31501', 'PICANHA BOVINA RESFRIADA', '02013000', '5102', 'KG', 10 * n, 50,
       500 * n, '000', 500 * n, 12, 60 * n, '53', '07', '07'
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, codigo_cliente, numero_nota, origem, data_saida, valor_total,
                                  especie_cobranca, marchant)
SELECT 68500 + n, 68500 + n, 68500 + n, 68501, 68500 + n, 1, 68500 + n, 68500 + n, 'A',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 500 * n, 'Boleto', 0
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, parcela,
       codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante, codigo_banco, sequencial_conta_corrente,
       id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, mora_diaria, multa,
       situacao_aprovacao, sequencial_nota_saida)
SELECT 68500 + n, (68500 + n)::text, NULL, 1, 1, 1, 68500 + n, 12, 237, 37501, 37501,
       date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 500 * n, round(500 * n * 0.0003, 2), 2, 'A', 68500 + n
  FROM generate_series(1, 2) n;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT 68500 + n, 68500 + n, 68500 + n FROM generate_series(1, 2) n;

-- Trip monitoring for company 51's load lists: their carrier uses it.
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento)
VALUES (68501, 'Transportes Monitorados Ltda', 1);
UPDATE kaldo_ven.romaneio SET sequencial_transportadora = 68501 WHERE codigo_empresa = 51;
