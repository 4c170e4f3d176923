// The rows the freight bill suites share: companies with each numbering and
// CT-e set-up, parties, cities, natures, prices, vehicles and bills.
#pragma once

#include <QString>

namespace frete_teste {

// Companies: 891 CT-e in production (series "7", its own numbering); 892 and
// 893 homologation sharing one series; 894 homologation numbering alone; 895
// without CT-e in production; 896 without a freight supplier (no parameters).
inline const QString kDados = QStringLiteral(R"(
DELETE FROM kaldo_pec.frete_ctrc; DELETE FROM kaldo_pec.frete_ctrc_nota; DELETE FROM kaldo_mat.numeracao_cte;
DELETE FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user);
DELETE FROM kaldo_fis.empresa WHERE codigo_empresa BETWEEN 891 AND 899;
DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 89000 AND 89999;
DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor BETWEEN 8900 AND 8999;
DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 8900 AND 8999;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa BETWEEN 891 AND 899;
DELETE FROM kaldo_fin.cidade WHERE codigo_cidade BETWEEN 8900 AND 8999;
DELETE FROM kaldo_fin.cep WHERE cep = '78000-000';
DELETE FROM kaldo_pec.propriedade_rural WHERE id_propriedade_rural BETWEEN 8900 AND 8999;
DELETE FROM kaldo_pec.natureza_carga; DELETE FROM kaldo_fis.situacao_tributaria; DELETE FROM kaldo_mat.natureza_operacao;
DELETE FROM kaldo_mat.estado WHERE uf IN ('SP', 'MT'); DELETE FROM kaldo_fro.marca; DELETE FROM kaldo_fro.equipamento;
DELETE FROM kaldo_pec.preco_frete; DELETE FROM kaldo_ven.natureza_operacao_frete; DELETE FROM kaldo_ven.viagem_transportadora;
DELETE FROM kaldo.config_kaldo; INSERT INTO kaldo.config_kaldo (gerar_titulo_frete_ctrc) VALUES (0);
SELECT set_config('kaldo.empresa', '891', false);
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
 (891, 'Frigorífico Araguaia', '11.111.111/0001-11', 'MT', 'Cuiabá'),
 (892, 'Transportes Pantanal', '22222222000122', 'MT', 'Cuiabá'),
 (893, 'Curtume Xingu', '33.333.333/0001-33', 'MT', 'Sinop'),
 (894, 'Graxaria Teles Pires', '44.444.444/0001-44', 'MT', 'Sorriso'),
 (895, 'Fazenda Boa Vista', '55.555.555/0001-55', 'MT', 'Cáceres'),
 (896, 'Filial Sem Parâmetros', '66.666.666/0001-66', 'MT', 'Cuiabá');
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
  SELECT upper(session_user), c FROM unnest(ARRAY[891, 892, 893, 894, 895, 896]) c;
INSERT INTO kaldo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, endereco, numero, cidade, uf, rg_inscricao, cep) VALUES
 (89001, 'REMETENTE PAULISTA LTDA', 'J', '77.777.777/0001-77', 'RUA DAS FLORES', '10', 'CAMPINAS', 'SP', '123456', NULL),
 (89002, 'DESTINO MATO GROSSO SA', 'J', '88.888.888/0001-88', 'AV. CENTRAL', '200', 'CUIABA', 'MT', '654321', NULL),
 (89003, 'PRODUTOR EVENTUAL', 'E', '123.456.789-00', 'SITIO ALEGRE', 'S/N', 'SINOP', 'MT', NULL, NULL),
 (89004, 'TRANSPORTES PANTANAL (ENTIDADE)', 'J', '22.222.222/0001-22', 'RUA A', '1', 'CUIABA', 'MT', NULL, NULL),
 (89005, 'FRIGORIFICO ARAGUAIA (ENTIDADE)', 'J', '11111111/0001-11', 'RUA B', '2', 'CUIABA', 'MT', NULL, NULL);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES
 (8901, 89005, 'FRIGORIFICO ARAGUAIA'), (8902, 89004, 'TRANSPORTES PANTANAL'), (8903, 89001, 'REMETENTE PAULISTA');
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, registro_70) VALUES
 (8901, 'SAIDA DE FRETE', 'F', 0), (8902, 'FRETE SINTEGRA', 'S', 1);
INSERT INTO kaldo_ven.parametros (codigo_empresa, fornecedor_frete, fornecedor_titulo_frete, observacao_ctrc,
       icms_pago_tomador, controla_ctrc_empresa, utiliza_cte, identificacao_ambiente_cte, serie_cte,
       categoria_frete_saida, gerar_receber_frete_terceiro) VALUES
 (891, 8901, 8902, 'MERCADORIA SEGURADA', 0, 1, 1, 1, '7', 8901, 1),
 (892, 8902, 8901, NULL, 1, 0, 1, 2, '1', 8901, 0),
 (893, 8902, 8903, NULL, 0, NULL, 0, 2, NULL, 8902, 0),
 (894, 8902, 8902, NULL, 0, 1, 0, 2, NULL, NULL, 0),
 (895, 8902, 8902, NULL, 0, 0, 0, 1, NULL, 8901, 0),
 (896, NULL, NULL, NULL, 0, 0, 1, 1, NULL, 8901, 0);
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (8901, 'CUIABA', 'MT'), (8902, 'CAMPINAS', 'SP');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('78000-000', 8901, 'CUIABA', 'MT');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, inscricao_produtor, cnpj, id_entidade)
 VALUES (8901, 'FAZENDA SANTA ROSA', '78000-000', '13.456.789-0', NULL, 89003);
INSERT INTO kaldo_pec.natureza_carga (id_natureza_carga, descricao, situacao) VALUES
 (8901, 'SEBO BOVINO', 'A'), (8902, 'FARINHA DE CARNE', 'A'), (8903, 'ANTIGA', 'I');
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao) VALUES
 ('0', 'TRIBUTADA INTEGRALMENTE', 0), ('20', 'COM REDUCAO DE BASE', 1);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES
 (6353, 'PREST. SERV. TRANSPORTE INTERESTADUAL', 'S'), (5353, 'PREST. SERV. TRANSPORTE ESTADUAL', 'S'),
 (1353, 'AQUISICAO DE SERVICO', 'E');
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 3), ('MT', 'MATO GROSSO', 5);
INSERT INTO kaldo_fro.marca (codigo_marca, descricao) VALUES (1, 'VOLVO CAMINHOES DO BRASIL');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, placa_carreta, rntrc, codigo_marca) VALUES
 (8901, 'CAVALO MECANICO FH 540 6X4', 'ABC 1D23', 'MT', 'XYZ 9K87', '12345678', 1),
 (8902, 'CAMINHAO TOCO SEM RNTRC', 'DEF 4G56', 'SP', NULL, NULL, 1);
INSERT INTO kaldo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES
 (8901, 891, 'CUIABA - CARNE', '1', 100.00, 35.50), (8902, 891, 'CUIABA - FARINHA', '2', 80.00, NULL),
 (8903, 891, 'CAMPINAS - SEBO', '3', 120.00, 12.00), (8904, 892, 'OUTRA EMPRESA', '3', 90.00, 5.00);
INSERT INTO kaldo_ven.natureza_operacao_frete (id_natureza_operacao_frete, codigo_empresa, uf_remetente, uf_destinatario,
       codigo_natureza_operacao) VALUES (8902, 892, 'SP', 'MT', 5353), (8901, 891, 'SP', 'MT', 6353);
)");

// The accounting rows of the title data: cost objects, commitments (89003 has
// an account without cost centre, 89004 one with two cost objects), a
// collection kind, the accounts of company 891 for the unified chart, and the
// freight proposals of companies 891 and 892.
inline const QString kDadosTitulo = QStringLiteral(R"(
DELETE FROM kaldo_fin.titulo_pagar; DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_mat.nota_entrada;
DELETE FROM kaldo_ger.empenho WHERE codigo_empenho BETWEEN 89000 AND 89999;
DELETE FROM kaldo_ger.grupo_empenho WHERE codigo_grupo_empenho BETWEEN 8900 AND 8999;
DELETE FROM kaldo_ger.objeto_custo WHERE codigo_objeto_custo BETWEEN 8900 AND 8999;
DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 8900 AND 8999;
DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 8900 AND 8999;
DELETE FROM kaldo_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil BETWEEN 8900 AND 8999;
DELETE FROM kaldo_fis.filial WHERE codigo_empresa BETWEEN 891 AND 899;
DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 8900 AND 8999;
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
 (8901, 'FRETE CARNE', 1), (8902, 'FRETE SEBO', 1), (8903, 'ANTIGO', 0), (8904, 'FRETE OSSO', 1);
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (8901, 'RECEITAS', 'R'),
 (8902, 'DESPESAS', 'D');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
 (89001, 'RECEITA DE FRETES', 8901, 1, 1), (89002, 'FRETES ANTIGOS', 8901, 0, 0),
 (89003, 'FRETES SEM CENTRO', 8901, 1, 1), (89004, 'FRETES RATEADOS', 8901, 1, 1), (89005, 'DESPESA', 8902, 1, 1);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (8901, 'BOLETO BANCARIO');
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
 (8901, 891, '89001', 'RECEITA DE FRETES', 1), (8903, 891, '89003', 'FRETES SEM CENTRO', 0),
 (8904, 891, '89004', 'FRETES RATEADOS', 1);
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
 (8901, 8901), (8904, 8901), (8904, 8902);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade) VALUES (8901, 89001);
UPDATE kaldo_ven.parametros SET objeto_custo_receber_frete = 8902, especie_cobranca_frete = '8901',
       empenho_frete = 89001, empenho_receber_de_frete = 89003, empenho_receber_fe_frete = 89001
 WHERE codigo_empresa IN (891, 892);
)");

// Runs each statement of a script (the connection prepares one at a time).
template <class Run>
void Executa(Run run, const QString& script) {
    // The cut is made at every semicolon, also inside quotes, SQL comments or function bodies, so
    // the texts and comments of a script must not contain one. Blank pieces are skipped: "DELETE
    // a; INSERT b;" and a line break give three pieces, and run is called for two. The statements
    // run in the order written, which the scripts count on: old rows are deleted before the same
    // keys are inserted again. All of them must go through one connection, because set_config with
    // false as its third argument holds for the session it runs in.
    for (const QString& s : script.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) run(s);
}

} // namespace frete_teste
