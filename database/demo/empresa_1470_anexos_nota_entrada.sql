-- Demo of the attachments of an incoming note, company 1470 (after the
-- equipment-history demo, whose maintenance category 147007 and supplier
-- 147001 it uses). Open note 147060 keeps two files of its own, the
-- technician's report and the approved quote; its payable title 147060
-- "7060-1" keeps the bank slip, listed on the note's tab read only.
-- Keys 147060 (note, title), attachments 147060-147061.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147060, 1470, 7060, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147001,
        147007, 'A', 'M', 'N', 450.00, 450.00);
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
            data_vencimento, valor, sequencial_nota_entrada)
VALUES (147060, 1470, 147001, '7060-1', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days',
        450.00, 147060);
INSERT INTO kaldo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) VALUES
  (147060, 147060, 'Laudo técnico da manutenção da empilhadeira', 'laudo_manutencao.txt',
   convert_to(E'Laudo técnico\nTroca do motor de arranque e revisão do sistema hidráulico.\n', 'UTF8')),
  (147061, 147060, 'Orçamento aprovado pelo gerente', 'orcamento_aprovado.txt',
   convert_to(E'Orçamento 2026/118\nMão de obra e peças: R$ 450,00\n', 'UTF8'));
INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES
  (147060, 147060, 'Boleto do fornecedor', 'boleto_7060-1.txt', convert_to(E'Boleto 7060-1, vencimento em 30 dias\n', 'UTF8'));
