-- Demo data of the invoice run, company 24 ("FRIG", a plant of its own so the
-- other demo rows keep their figures): load lists weighed inside and outside
-- the band (fleet limits on one truck), a master with a child, one whose
-- orders are all pending, a container invoiced in advance with a note to
-- choose, an ICMS-ST "060" group without incoming stock, a homologated
-- boleto account and a "PM" one, the releasing user's superiors with 'PE'
-- mail. Boletos and the webhook stay off (no digitable lines, no webhook
-- resource). Keys 24000-24999. The file can be run again: it first removes
-- its own rows.

DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida IN
  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24);
DELETE FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 24;
DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_saida IN
  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24);
DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida IN
  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24);
DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal IN
  (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24);
DELETE FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24;
DELETE FROM kaldo_fis.mdfe WHERE codigo_empresa = 24;
DELETE FROM kaldo_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.distribuicao_marchant WHERE id_distribuicao_marchant BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.container WHERE id_container BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.item_pedido_exportacao WHERE id_item_pedido_exportacao BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.envio_arquivo_faturamento WHERE sequencial_pedido BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 24000 AND 24999;
DELETE FROM kaldo_pec.pesagem WHERE id_pesagem BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fro.tipo_frota WHERE id_tipo_frota BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 24000 AND 24999;
DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 24000 AND 24999;
DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_item_grupo_icms BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fin.homologacao_boleto WHERE sequencial_conta_corrente BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fin.conta_corrente_especie WHERE codigo_empresa = 24;
DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 24000 AND 24999;
DELETE FROM kaldo_fin.agencia WHERE codigo_banco = 1 AND codigo_agencia = '2424';
DELETE FROM kaldo_ven.entidade_email WHERE id_entidade_email BETWEEN 24000 AND 24999;
DELETE FROM kaldo_rh.funcionario_subordinado WHERE codigo_funcionario BETWEEN 24000 AND 24999;
DELETE FROM kaldo_rh.funcionario WHERE codigo_funcionario BETWEEN 24000 AND 24999;
DELETE FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 24;
DELETE FROM kaldo_mat.inutilizacao_nfe WHERE codigo_empresa = 24;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 24;
DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 24;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cnpj, cgc, inscricao_estadual,
            telefone, endereco, cep, cidade, uf, identificacao_ambiente_nfe, smtp, pop3, porta, mail_faturamento_saida,
            possui_conexao_segura_ssl, utiliza_autenticacao_servidor)
VALUES (24, 'Frigorífico Demonstração Filial Sinop Ltda', 'FRIG', 55, '24.242.424/0001-24', '24.242.424/0001-24',
        '242.424.242.424', '(66) 3531-2424', 'Rodovia BR-163, km 830', '78550-000', 'Sinop', 'MT', 1,
        NULL, 110, 587, 'faturamento@filial24.frig.demo', 1, 1);
INSERT INTO kaldo_ven.parametros (codigo_empresa, distribuicao_marchant, pesquisa_automatica_romaneio,
            ativar_controle_dt_faturamento, expedicao_manual_simplificada, tipo_nome_cliente, versao_xml_nfe,
            ativar_integracao_multi_cte, utiliza_monitoramento_viagem, hora_saida_faturamento,
            fechamento_frete_faturamento, desabilitar_pesagem_balancao, peso_maximo_balancao, peso_minimo_balancao,
            incluir_linha_digitavel_danfe, peso_medio_gancho, peso_medio_pallet, identificacao_ambiente_nfe)
VALUES (24, 'A', 0, 0, 0, 'R', '4.00', 0, 0, 0, 0, 0, 50, 50, 0, 1.5, 25, 1);
INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero) VALUES (24, 'NS', 24000);

-- The carrier under the company's CNPJ issues the manifests itself.
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, cidade, uf,
            gerar_conhecimento_transporte, gera_mdfe_automatico, id_entidade)
VALUES (24001, 'Frota Própria Filial Sinop', '24.242.424/0001-24', '24.242.424/0001-24', 'Sinop', 'MT', 0, 1, 24001),
       (24002, 'Transportes Teles Pires Ltda', '24.555.666/0001-77', '24.555.666/0001-77', 'Sinop', 'MT', 1, 0, 24002);
INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, peso_maximo_frota_balancao, peso_minimo_frota_balancao)
VALUES (24001, 'Carreta frigorífica', 120, 80);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, uf_placa, capacidade_carga, ativo_inativo, condicao,
            codigo_tipo)
VALUES (24001, 'Carreta Randon frigorífica', 'MT', 30, 'A', 'P', 24001),
       (24002, 'Truck baú Mercedes 2426', 'MT', 14, 'A', 'P', NULL);

INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cnpj, cidade, uf)
VALUES (24001, 24101, 'Atacadão Norte Mato-grossense Ltda', 'Atacadão Norte', '24.111.222/0001-01', 'Sinop', 'MT'),
       (24002, 24102, 'Casa de Carnes Celeste ME', 'Celeste', '24.222.333/0001-02', 'Sorriso', 'MT'),
       (24003, 24103, 'Export Beef Trading S.A.', 'Export Beef', '24.333.444/0001-03', 'Santos', 'SP');
-- The state's region for the ICMS groups.
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MT', 'MT', 5)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 5;
INSERT INTO kaldo_mat.material (codigo_material) VALUES (24001), (24002), (24003);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, unidade, embalagem, metodo_conversao,
            quantidade_caixa, sequencial_grupo_icms, codigo_unidade_peso, codigo_unidade_medida)
VALUES (24001, 24001, 'Quarto traseiro bovino', 'KG', 'Gancho', 'M', 1, NULL, 'KG', 'PC'),
       (24002, 24002, 'Contrafilé embalado a vácuo', 'KG', 'Caixa 25 kg', 'E', 25, NULL, 'KG', 'CX'),
       (24003, 24003, 'Picanha maturada embalada', 'KG', 'Caixa 20 kg', 'E', 20, 24001, 'KG', 'CX');
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
            destino, codigo_situacao_tributaria, calcula_icmsst_retido_ant)
VALUES (24001, 24001, 1, 5, '060', 1);

-- Boleto accounts: one homologated, one of "PM" remittance.
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia) VALUES (1, '2424');
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, codigo_banco, codigo_agencia,
            descricao, tipo_remessa, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem,
            quantidade_resta_msg)
VALUES (24001, '24001', '7', 1, '2424', 'Cobrança Filial Sinop', 'CR', 960, 1, 1000, 1, 50),
       (24002, '24002', '5', 1, '2424', 'Cobrança Parceiro', 'PM', 10, 1, 5000, 0, 0);
INSERT INTO kaldo_fin.conta_corrente_especie (id_especie_cobranca, codigo_empresa, sequencial_conta_corrente)
VALUES (24001, 24, 24001), (24002, 24, 24002);
INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (24001, 24001, 1);

-- Weighings: inside the band, outside it, without gross weight, split by place.
INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, tara, peso_bruto, peso_bruto_parcial,
            pesagem_local_embarque, data_criacao, data_tara)
VALUES (24001, 24, 'SNP2A41', 10000, 30030, NULL, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours'),
       (24002, 24, 'SNP2A42', 10000, 30400, NULL, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours'),
       (24003, 24, 'SNP2A43', 9800, NULL, NULL, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours'),
       (24004, 24, 'SNP2A44', 10000, 30500, 18200, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours');

CREATE OR REPLACE FUNCTION pg_temp.rom24(seq int, pesagem int, veiculo int, transp int DEFAULT 24001, mestre int DEFAULT NULL,
                              placa text DEFAULT 'SNP2A40') RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
              placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
              codigo_veiculo, codigo_motorista, sequencial_romaneio_mestre, valor_frete, expedido, frete, id_pesagem,
              quantidade_gancho, quantidade_pallet, horario_saida)
  VALUES (seq, 24, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, placa, 'MT', concat('L', seq), 0,
          transp, veiculo, 10, mestre, 2.5, 1, 'C', pesagem, 0, 0, '10:00')
$$;
-- One order with one item, expedited; gross weight 'bruto', net 'liquido'.
CREATE OR REPLACE FUNCTION pg_temp.ped24(ped int, rom int, cliente int, situacao text, produto int, liquido numeric,
                              bruto numeric, caixas numeric, cobranca text DEFAULT 'CO', especie int DEFAULT 24001)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
              situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
              sequencial_tabela_preco, ordem_carregamento, id_especie_cobranca, data_emissao)
  VALUES (ped, 70000 + ped, rom, 24, cliente, situacao, cobranca, 0, 1, 2, 0, 1, ped % 10, especie,
          date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day');
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
              quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, modo_embarque, expedido)
  VALUES (ped, ped, produto, liquido, liquido, liquido, caixas, bruto, 21.9, 'B', 1);
$$;

-- 24001: weighed inside the band (net 20030 against 20000 loaded).
SELECT pg_temp.rom24(24001, 24001, 24002, placa => 'SNP2A41');
SELECT pg_temp.ped24(24101, 24001, 24001, 'A', 24001, 11800, 12000, 0);
SELECT pg_temp.ped24(24102, 24001, 24002, 'A', 24001, 7900, 8000, 0, 'CA');

-- 24002 with its child 24003: one weighing 400 kg above the load, fleet limits 120/80.
SELECT pg_temp.rom24(24002, 24002, 24001, placa => 'SNP2A42');
SELECT pg_temp.ped24(24201, 24002, 24001, 'A', 24001, 11850, 12000, 0);
SELECT pg_temp.rom24(24003, NULL, 24001, mestre => 24002, placa => 'SNP2A42');
SELECT pg_temp.ped24(24301, 24003, 24002, 'A', 24003, 7800, 8000, 320);

-- 24004: every order still pending.
SELECT pg_temp.rom24(24004, NULL, 24002, placa => 'SNP2A45');
SELECT pg_temp.ped24(24401, 24004, 24001, 'E', 24001, 3000, 3050, 0);
SELECT pg_temp.ped24(24402, 24004, 24002, 'E', 24001, 2000, 2040, 0);

-- 24005: an export container invoiced in advance, and the notes of its customer.
SELECT pg_temp.rom24(24005, NULL, 24002, transp => 24002, placa => 'SNP2A46');
SELECT pg_temp.ped24(24501, 24005, 24003, 'A', 24002, 25000, 25600, 1000);
INSERT INTO kaldo_ven.container (id_container, sequencial_pedido, numero_container, faturamento_antecipado)
VALUES (24001, 24501, 'MSCU2424240', 1);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, especie, serie, numero_documento,
            id_modelo_documento, codigo_entidade_dest, nome_dest, data_emissao)
VALUES (24001, 'A', 1, 'NF-e', '1', 23950, 1, 24103, 'Export Beef Trading S.A.', date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days'),
       (24002, 'A', 1, 'NF-e', '1', 23990, 1, 24103, 'Export Beef Trading S.A.', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days'),
       (24003, 'A', 1, 'NF-e', '1', 23991, 1, 24103, 'Export Beef Trading S.A.', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa,
            codigo_cliente, sequencial_pedido, numero_nota, origem, situacao, data_saida, valor_total,
            sequencial_pedido_faturado)
VALUES (24001, 24001, NULL, 24, 24003, NULL, 23950, 'A', 'I', date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days', 540000, NULL),
       (24002, 24002, NULL, 24, 24003, NULL, 23990, 'A', 'I', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 547500, NULL),
       (24003, 24003, NULL, 24, 24003, NULL, 23991, 'A', 'I', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 99000, 20011);

-- 24006: an item of the ICMS-ST "060" group, and no incoming note holds it.
SELECT pg_temp.rom24(24006, NULL, 24002, placa => 'SNP2A47');
SELECT pg_temp.ped24(24601, 24006, 24001, 'A', 24003, 500, 520, 20);

-- 24007: weighed split by loading place (boxes on the partial gross weight).
SELECT pg_temp.rom24(24007, 24004, 24002, placa => 'SNP2A44');
SELECT pg_temp.ped24(24701, 24007, 24001, 'A', 24002, 7900, 8000, 320);
SELECT pg_temp.ped24(24702, 24007, 24002, 'A', 24001, 11900, 12000, 0);

-- The releasing user and the superiors who get the notice ('PE' mail).
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, id_entidade, libera_carregamento_divergente)
VALUES ('LIBERADOR_DEMO', 24001, 'Marta Liberadora', 24201, 1),
       ('GERENTE_DEMO', 24002, 'Gerente de Expedição', 24202, 0),
       ('DIRETOR_DEMO', 24003, 'Diretor Industrial', 24203, 0),
       ('CONFERENTE_DEMO', 24004, 'Conferente sem direito', 24204, 0);
INSERT INTO kaldo_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado)
VALUES (24002, 24001), (24003, 24001);
INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail)
VALUES (24001, 24202, 'gerente.expedicao@filial24.frig.demo', 'PE'),
       (24002, 24203, 'diretoria@filial24.frig.demo', 'PE'),
       (24003, 24203, 'financeiro@filial24.frig.demo', 'NF');

-- The agent of the demo orders, by name.
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social)
VALUES (2, 'Representações Centro-Oeste Ltda')
ON CONFLICT (codigo_representante) DO UPDATE SET razao_social = EXCLUDED.razao_social;
