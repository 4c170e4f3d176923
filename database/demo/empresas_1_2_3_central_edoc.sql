-- Demo data of the electronic-document centre: the plant's document server
-- (tools/run fills host, port, group and user when it starts the fake server,
-- and puts its fresh password into the demo user's private settings file; the
-- plant's own load lists serve the centre), a company whose server is not
-- configured (company 5, load list 8802) and one that prints its notes without
-- NF-e (company 6, load list 8803), each load list dated the day the demo is
-- built and invoiced, so the invoicing screen lists it. Keys 8800-8899 (load
-- lists), 95001-98004 (notes and their orders).
UPDATE kaldo_fis.empresa SET cgc = COALESCE(cgc, '11.222.333/0001-81'), tipo_pessoa = COALESCE(tipo_pessoa, 'J')
 WHERE codigo_empresa = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cidade, tipo_pessoa) VALUES
  (5, 'Distribuidora Demonstração Ltda', 'FRIG', '22.333.444/0001-90', 'MT', 'Cuiabá', 'J'),
  (6, 'Armazém Demonstração Ltda', 'FRIG', '33.444.555/0001-09', 'GO', 'Goiânia', 'J');

INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES
  (1, 1, 1), (5, 1, 0), (6, 0, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = EXCLUDED.utiliza_nfe,
  permite_contigencia_fsda = EXCLUDED.permite_contigencia_fsda;

INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                  edoc_delimitador, edoc_motivos_contingencia, impressoras_edoc,
                                  qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (1, NULL, NULL, NULL, NULL, '|',
        'Falha de comunicação com a SEFAZ;Serviço da SEFAZ indisponível', 'Expedição;Faturamento', 50, 2),
       (5, NULL, NULL, NULL, NULL, '|', NULL, NULL, 50, 2);

UPDATE kaldo_rh.funcionario SET id_entidade = 900 WHERE username = 'KALDO_DEMO' AND id_entidade IS NULL;

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, expedido, frete)
SELECT r, r - 8797, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'A', 0, 'EDC' || r, 'MT', '00' || r, 9, 1, 'C'
  FROM unnest(ARRAY[8802, 8803]) r;
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, ordem_carregamento)
SELECT 98000 + n, 598000 + n, CASE WHEN n <= 2 THEN 8802 ELSE 8803 END, CASE WHEN n <= 2 THEN 5 ELSE 6 END, 1, 'F',
       'CO', 0, 1, n
  FROM generate_series(1, 4) n;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar)
SELECT 98000 + n, 98000 + n, 1, 800 FROM generate_series(1, 4) n;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie,
                                   serie, numero_documento, situacao, forma_emissao, data_emissao, valor_total,
                                   peso_bruto, usuario_criacao, data_criacao)
SELECT 95000 + n, CASE WHEN n <= 2 THEN 5 ELSE 6 END, 1, 'F', 97000 + n, 'NFE', '1', 91200 + n,
       (ARRAY['D','A','D','D'])[n], 1, TIMESTAMP '2026-12-16 08:00:00', 1500 + n * 137.25,
       800 + n * 12.5, 'KALDO_DEMO', TIMESTAMP '2026-12-16 07:30:00'
  FROM generate_series(1, 4) n;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, especie_cobranca, marchant)
SELECT 97000 + n, 95000 + n, CASE WHEN n <= 2 THEN 8802 ELSE 8803 END, 98000 + n,
       CASE WHEN n <= 2 THEN 5 ELSE 6 END, 'Boleto', 0
  FROM generate_series(1, 4) n;
