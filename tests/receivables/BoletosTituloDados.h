// The rows of the titles browse's boleto data (company 1, banks 341 and 104
// with accounts 35001 and 35002, collection kinds 35001 "CO", 35002 "CA" and
// 35004 "CO", clients 35001/35002, the conversion kind and the withdrawal
// instruction 35070): shared by the suites and the benchmark.
#pragma once

#include <vector>

namespace kaldo::test {

// Supplies the SQL statements that put the database into a known state for the title tests, as a
// list that a caller runs from first to last. The first two entries empty tables, and the rest
// insert one company with its settings, banks, accounts, collection kinds, clients and settlement
// kinds. Rows refer to each other by number, such as bank 341 naming account 35001 and that
// account naming bank 341, so a number has to be changed in each row that uses it. No title is
// inserted here; the caller adds its own.
inline const std::vector<const char*>& DadosBoletosTitulo() {
    // Adjacent literals are joined by the compiler and a comma ends a statement, so a dropped
    // comma would fuse two statements into one string. TRUNCATE has no CASCADE: PostgreSQL refuses
    // it when a table outside the command has a foreign key to one inside it, so such a table has
    // to join the list. The tables indice and entidade are not emptied, which is why their inserts
    // carry ON CONFLICT DO NOTHING; rows already there keep their values. The permission and
    // employee rows use upper(session_user), so they belong to whichever role runs the tests.
    static const std::vector<const char*> linhas = {
        "TRUNCATE kaldo_fin.titulo_receber, kaldo_fin.titulo_receber_boleto, kaldo_fin.relacionamento_titulo_receber,"
        " kaldo_fin.banco, kaldo_fin.conta_corrente, kaldo_fin.agencia, kaldo_fin.carteira, kaldo_fin.especie_cobranca,"
        " kaldo_fin.cliente, kaldo_fin.cep, kaldo_mat.nota_saida, kaldo_ven.pedido, kaldo_fis.empresa, kaldo.config_kaldo,"
        " kaldo_ven.parametros, kaldo_fin.parametros, kaldo_rh.funcionario, kaldo_fin.serasa_pefin_item,"
        " kaldo_fin.serasa_pefin_item_documento, kaldo_fin.serasa_pefin, kaldo_fin.instrucao_titulo,"
        " kaldo_fin.instrucao_cobranca, kaldo_fin.instrucao_banco, kaldo_fin.instrucao_cliente,"
        " kaldo.empresas_permitidas_dados, kaldo_nfe.nota_fiscal, kaldo_fin.titulo_receb_inconsistencia,"
        " kaldo_fin.item_conversao_receber, kaldo_fin.conversao_titulo_receber, kaldo_fin.recebimento_fatura,"
        " kaldo_fin.recebimento_titulo, kaldo_fin.recebimento_titulo_cheque, kaldo_fin.tipo_baixa,"
        " kaldo_fin.homologacao_boleto, kaldo_fin.especie_titulo, kaldo_ger.empenho, kaldo_ger.grupo_empenho,"
        " kaldo_fin.historico_cancelamento_receber, kaldo.notificacao, kaldo.notificacao_anexo, kaldo_ven.entidade_email,"
        " kaldo.processo_notificacao, kaldo.auto_texto",
        "DELETE FROM kaldo.clausula_in_dados",
        "INSERT INTO kaldo.config_kaldo (codigo_pais_empresa, moeda_nacional, plano_contas_unificado,"
        " utiliza_empresa_local, conta_corrente_titulo_receber) VALUES (1058, 1, 0, 0, 1)",
        "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, uf,"
        " email_financeiro, codigo_indice) VALUES (1, 'Frigorífico Kaldo Ltda', '11.222.333/0001-81', 'Rodovia BR 101',"
        " '1000', 'Distrito Industrial', '89010000', 'Blumenau', 'SC', 'financeiro@kaldo.example', 1)",
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1)",
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto, codigo_instrucao_cancelamento)"
        " VALUES (1, 0, 35070)",
        "INSERT INTO kaldo_fin.parametros (codigo_empresa, imprime_comprovante_entrega, separador_sufixo_parcela)"
        " VALUES (1, 0, '-')",
        "INSERT INTO kaldo_rh.funcionario (username, modo_emissao_documento_edoc, visualizar_titulo_receber,"
        " alterar_titulo) VALUES (upper(session_user), 'I', 1, '0')",
        "INSERT INTO kaldo_fin.cep (cep, cidade, uf) VALUES ('01001000', 'São Paulo', 'SP'), ('89010000', 'Blumenau', 'SC')",
        "INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto) VALUES"
        " (341, 'Banco 341', 35001, 'C'), (104, 'Banco 104', 35002, 'C')",
        "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia,"
        " numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto, cip, imprime_sacador_avalista,"
        " tipo_remessa) VALUES (35001, 341, 1, '1234', '12345', '6', 'Kaldo Itaú', '123456', '7', 1000, '000', 0, 'PM'),"
        " (35002, 104, 1, '4321', '00000123', '4', 'Kaldo Caixa', '654321', '1', 1000, '000', 0, 'PM')",
        "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia) VALUES (341, '1234', '0'),"
        " (104, '4321', '0')",
        "INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, dias_protesto)"
        " VALUES (341, '109', '109', 'DM', 5), (104, '14', '14', 'DM', 5)",
        "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, carteira, multa,"
        " percentual_mora_diaria, codigo_banco) VALUES (35001, 'CO', 'Cobrança Itaú', '109', 2, 1, 341),"
        " (35002, 'CA', 'Carteira', '109', 0, 0, NULL), (35004, 'CO', 'Cobrança Caixa', '14', 2, 1, 104)",
        "INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)"
        " VALUES (35001, 35001, 1)",
        "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj, cgc, tipo_pessoa, endereco, numero, bairro,"
        " cep, cidade, uf, id_entidade) VALUES"
        " (35001, 'Açougue Bom Corte Ltda', '12.345.678/0001-95', '12.345.678/0001-95', 'J', 'Rua das Flores', '10',"
        " 'Centro', '01001000', 'São Paulo', 'SP', 36001),"
        " (35002, 'Maria da Conceição', '123.456.789-09', '123.456.789-09', 'F', 'Rua das Flores', '12', 'Centro',"
        " '01001000', 'São Paulo', 'SP', 36002)",
        "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (36001, 'Bom Corte', 1), (36002, 'Maria', 1)"
        " ON CONFLICT DO NOTHING",
        "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
        " (35001, 'DM', 'Duplicata Mercantil')",
        "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (35001, 'Receitas', 'R')",
        "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)"
        " VALUES (3101, 'Vendas', 35001, 1, 1), (3102, 'Antiga', 35001, 0, 1)",
        "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (35090, 'Conversão', 'V'),"
        " (35091, 'Conversão 2', 'V'), (35080, 'Banco', 'B')",
        "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
        " tipo_complemento, atualiza_titulo) VALUES (35070, 'Retirar do banco', 'N', NULL, 0),"
        " (35071, 'Alterar valor', 'V', 'N', 1)",
    };
    // The list is a static local, built on the first call and kept until the program ends, so
    // callers may hold the reference; it is const, so one suite cannot change what the next one
    // runs. The rows hold contrasts that tests can use: account 35001 has a homologation row and
    // 35002 has none, kind 35002 names no bank, empenho 3101 is active and 3102 is not, and two
    // settlement kinds are of type V beside one of type B. Both accounts start with numero_boleto
    // 1000.
    return linhas;
}

} // namespace kaldo::test
