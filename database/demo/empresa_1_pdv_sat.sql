-- Demo data of the point of sale's CF-e SAT: terminal 903 of company 1 sends
-- its coupons as CF-e to its SAT (tools/run points it at the fake server's SAT
-- mode, whose credentials are the installation's settings), prints at the SAT
-- on its printer; coupon 9011 in typing (D) and 9012 authorised (A) by that
-- SAT. Try them with
--   kaldo-host --edoc pdv:sat-enviar:9011
--   kaldo-host --edoc pdv:sat-cancelar:9012
-- Keys 9011-9019 (coupons, receipts), 9211-9229 (items).
UPDATE kaldo_pdv.parametros
   SET sat_delimitador = '|', cnpj_software_house = '99.888.777/0001-66', sat_versao = '0.07',
       sat_id_modelo_documento = 59, sat_sign_ac = 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT'
 WHERE codigo_empresa = 1;
INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao, sat_serie)
VALUES (903, 1, 'Caixa 3 (SAT)', 'EPSON TM-T20 Caixa 3', 'E', '900001');

INSERT INTO kaldo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, numero_documento, tipo_nota, situacao,
            chave_acesso, criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, data_autorizacao, cpf,
            serie_nfe, valor_troco)
VALUES (9011, 1, 903, 9011, NULL, 'NFCE', 'D', NULL, 'KALDO_DEMO', LOCALTIMESTAMP(0), 1, LOCALTIMESTAMP(0), NULL,
        '00000000000', NULL, 0),
       (9012, 1, 903, 9012, 12, 'NFCE', 'A', '35261211222333000181590000000010000121234561', 'KALDO_DEMO',
        LOCALTIMESTAMP(0) - INTERVAL '1 hour', 1, LOCALTIMESTAMP(0) - INTERVAL '1 hour',
        LOCALTIMESTAMP(0) - INTERVAL '1 hour', '00000000000', '900001', 0);
INSERT INTO kaldo_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, sequencial_produto, codigo_natureza_operacao, cfop,
            unidade, quantidade, valor_unitario, valor_bruto, icms_origem, icms_cst, icms_base, icms_aliquota,
            icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst, cofins_base, cofins_aliquota,
            cofins_valor, valor_imposto_aproximado)
SELECT 9100 + c * 10 + s, 9000 + c, s, 9000 + s, 9102, '5102', 'KG', 1.5 * s, 40 + s * 10, 1.5 * s * (40 + s * 10),
       '0', '000', 1.5 * s * (40 + s * 10), 17, round(1.5 * s * (40 + s * 10) * 0.17, 2),
       '01', 1.5 * s * (40 + s * 10), 1.65, round(1.5 * s * (40 + s * 10) * 0.0165, 2),
       '01', 1.5 * s * (40 + s * 10), 7.6, round(1.5 * s * (40 + s * 10) * 0.076, 2),
       round(1.5 * s * (40 + s * 10) * 0.3, 2)
  FROM unnest(ARRAY[11, 12]) c, generate_series(1, 2) s;
INSERT INTO kaldo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem)
VALUES (9011, 9011, 9001, 255, 'M'), (9012, 9012, 9001, 255, 'M');
