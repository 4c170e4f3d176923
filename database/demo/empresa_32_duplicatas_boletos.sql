-- Demo data of the duplicata and dot-matrix boleto layouts on the FRIG load
-- list 32501 of company 32: the "CA" titles of note 4105 wait for their
-- duplicatas (state G), the first with cooperative remarks, the second from a
-- point-of-sale sale addressed to a rural property and converted by an index
-- other than the real; note 4104's "CO" title prints its boleto through Banco
-- do Brasil's routine. The printers "PRN" and "LPT1" are mapped to files by
-- tools/run. Keys 32601 to 32699; dates lie before the invoicing screen's searches.

UPDATE kaldo.config_kaldo SET imprime_duplicata = 'ex_impressao_duplicata_quenida';

UPDATE kaldo_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber IN (32501, 32502);

INSERT INTO kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
                                                 observacao1, observacao2, observacao3, observacao4)
VALUES (32601, 32501, '10', '4105', '1', '2695,00'),
       (32602, 32501, '10', '4103', '1', '150,00');

INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_produtor)
VALUES (32601, 'Sítio Boa Vista', 'Estrada Boa Vista, km 12', 'Sinop', '78550-970', 'MT', 'PR-13.325.601');
INSERT INTO kaldo_fin.venda_pdv (id_venda_pdv, codigo_empresa, data_venda, id_propriedade_rural)
VALUES (32601, 32, timestamp '2025-01-10', 32601);
UPDATE kaldo_fin.relacionamento_titulo_receber SET id_venda_pdv = 32601 WHERE sequencial_titulo_receber = 32502;

INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara, cifra)
VALUES (32601, 'DOLAR', '#,##0.0000', 'US$');
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (32601, timestamp '2025-01-02', 5.25);
UPDATE kaldo_fin.titulo_receber SET codigo_indice = 32601 WHERE sequencial_titulo_receber = 32502;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_banco_do_brasil'
 WHERE codigo_banco = 1;
UPDATE kaldo_fin.titulo_receber SET codigo_banco = 1, situacao = 'G' WHERE sequencial_titulo_receber = 32503;
