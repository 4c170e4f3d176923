-- Demo of the import invoices of an incoming note, company 1470 (after the
-- documents demo, whose supplier 147004 it uses). Import note 147018
-- (category 147008, invoices used) of 1.000,00 charges 600,00 to invoice
-- 147001 "INV-26-001" and 400,00 to 147002 "INV-26-002" (sales orders 147001
-- and 147002); invoice 147003 "INV-26-003" is free.
-- Keys 147018, invoices and orders 147001-147003.
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa, utiliza_invoice)
VALUES (147008, 'Importação com Invoices', 'N', 136055, 1, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147018, 1470, 7018, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147004,
        147008, 'A', 'M', 'N', 1000.00, 1000.00);
INSERT INTO kaldo_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa) VALUES
  (147001, 'Exportação Carne Bovina - Chile', 1470), (147002, 'Exportação Miúdos - Hong Kong', 1470),
  (147003, 'Exportação Couro - Itália', 1470);
INSERT INTO kaldo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES
  (147001, 'INV-26-001', 147001), (147002, 'INV-26-002', 147002), (147003, 'INV-26-003', 147003);
INSERT INTO kaldo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) VALUES
  (147001, 147018, 147001, 600.00), (147002, 147018, 147002, 400.00);
