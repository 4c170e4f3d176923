-- The boleto run's demo: banks 341 and 104 with an account each for company 1,
-- a collection kind that issues boletos, a remark with variables, two
-- customers, three notes and their open titles (keys 35000-35999).
--   build/bin/kaldo-gera-boletos --db "..." --notas 35101,35102,35103
-- numbers, generates and stores the five titles' boletos and joins them into "Merge.pdf".

UPDATE kaldo_fis.empresa SET cgc = COALESCE(cgc, '11.222.333/0001-81'), endereco = COALESCE(endereco, 'Rodovia BR 101'),
       numero = COALESCE(numero, '1000'), bairro = COALESCE(bairro, 'Distrito Industrial'),
       cep = COALESCE(cep, '89010000'), cidade = COALESCE(cidade, 'Blumenau'), uf = COALESCE(uf, 'SC'),
       email_financeiro = COALESCE(email_financeiro, 'financeiro@frigorifico.example')
 WHERE codigo_empresa = 1;
UPDATE kaldo_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1;
UPDATE kaldo_fin.parametros SET imprime_comprovante_entrega = 0 WHERE codigo_empresa = 1;

INSERT INTO kaldo_fin.cep (cep, cidade, uf) VALUES ('89010000', 'Blumenau', 'SC'), ('01001000', 'São Paulo', 'SP'),
       ('80010000', 'Curitiba', 'PR')
ON CONFLICT (cep) DO NOTHING;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú Unibanco S.A.'), (104, 'Caixa Econômica Federal')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET sequencial_conta_corrente = 35001, tipo_numeracao_boleto = 'C',
       observacao_boleto = 'Após <data protesto> sujeito a protesto. Referente à nota <numero nota>, pedido <numero pedido>. '
                        || 'Multa de <percentual multa>% (R$ <valor multa>). Juros de R$ <valor mora diaria> ao dia.'
 WHERE codigo_banco = 341;
UPDATE kaldo_fin.banco SET sequencial_conta_corrente = 35002, tipo_numeracao_boleto = 'C' WHERE codigo_banco = 104;

INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia,
       numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto, nosso_numero_ini, nosso_numero_fim,
       cip, tipo_remessa, aceite_cobranca, imprime_sacador_avalista)
VALUES (35001, 341, 1, '0057', '12345', '7', 'Frigorífico Demonstração Ltda', '123456', '7', 35000, 35000, 99999,
        '000', 'SM', 'N', 0),
       (35002, 104, 1, '1234', '00000567', '3', 'Frigorífico Demonstração Ltda', '1234567', '8', 35000, 35000, 99999,
        '000', 'SM', 'N', 0);
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (341, '0057', '0', 'Blumenau Centro'), (104, '1234', '5', 'Blumenau');
INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, tipo_cobranca_carteira,
       dias_protesto)
VALUES (341, '109', '109', 'DM', 0, 5), (104, '14', '14', 'DM', 0, 0);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa, percentual_mora_diaria,
       cobranca_registrada)
VALUES (35001, 'Boleto Itaú', 'CO', '109', 2, 1, 1), (35002, 'Boleto Caixa', 'CO', '14', 2, 1, 1);

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj, tipo_pessoa, endereco, numero, bairro, cep, cidade, uf,
       inscricao_estadual)
VALUES (35001, 'Açougue Bom Corte Ltda', '12.345.678/0001-95', 'J', 'Rua das Flores', '10', 'Centro', '01001000',
        'São Paulo', 'SP', '110.042.490.114'),
       (35002, 'Mercado São João Ltda', '98.765.432/0001-98', 'J', 'Av. Sete de Setembro', '2500', 'Batel', '80010000',
        'Curitiba', 'PR', '901.234.567-89')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante)
VALUES (35101, 35501, 1, 35001, 12), (35102, 35502, 1, 35002, 12), (35103, 35503, 1, 35001, 14);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,
       valor_total, data_emissao)
VALUES (35101, 35801, 35101, 1, 35001, 3000.00, date_trunc('day', LOCALTIMESTAMP(0))),
       (35102, 35802, 35102, 1, 35002, 1234.56, date_trunc('day', LOCALTIMESTAMP(0))),
       (35103, 35803, 35103, 1, 35001, 980.00, date_trunc('day', LOCALTIMESTAMP(0)));

-- Two titles on the first note, one on the second (bank 104), two on the third.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_representante, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento,
       data_vencimento_original, valor, desconto, data_desconto, mora_diaria, multa, situacao_aprovacao)
SELECT t.seq, t.numero, t.parcela, 1, 1, t.cliente, 12, t.banco, CASE t.banco WHEN 104 THEN 35002 ELSE 35001 END,
       date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias),
       date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias), t.valor, 2,
       date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias - 5), round(t.valor * 0.0003, 2), 2, 'A'
  FROM (VALUES (35201, '35801', 1, 35001, 341, 30, 1500.00), (35202, '35801', 2, 35001, 341, 60, 1500.00),
               (35203, '35802', 1, 35002, 104, 28, 1234.56), (35204, '35803', 1, 35001, 341, 21, 490.00),
               (35205, '35803', 2, 35001, 341, 42, 490.00)) AS t(seq, numero, parcela, cliente, banco, dias, valor);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (35201, 35101, 35101), (35202, 35101, 35101), (35203, 35102, 35102), (35204, 35103, 35103),
       (35205, 35103, 35103);
