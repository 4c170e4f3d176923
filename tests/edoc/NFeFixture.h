// NF-e notes with everything their tx2 text reads, for the text and the send
// tests: company 1 of the centre's fixture issues them (SP, São Paulo).
#pragma once

#include "tests/edoc/EdocFixture.h"

#include <QFile>

#include <string>

namespace kaldo::test {

// A 44-digit key of company 1, model 55, series 1, `numero`, emission form `forma`.
inline std::string Chave(int numero, int forma = 1) {
    // The fixed part has 25 digits, followed by nine for the number, one for the form, eight for
    // the number again and its last digit: 44 in total. Number 900 with form 1 ends in 000000900,
    // 1, 00000900, 0. Above 99999999 the eight-digit field widens and the key grows past 44.
    char b[64];
    std::snprintf(b, sizeof b, "3526121122233300018155001%09d%d%08d%d", numero, forma, numero, numero % 10);
    return b;
}

// Tests add rows with Nota and Item, turn a note into text with Tx2 and look single fields up with
// Valor and Tem. The fixture's main rows are numbered from 31001 in several tables at once, so the
// same number means a different thing in each table.
class NFeTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // There is no CASCADE here, so PostgreSQL refuses the statement if a table outside the
        // list has a foreign key to one inside it. A new referencing table has to be added to the
        // list.
        Exec("TRUNCATE kaldo_nfe.item_nota, kaldo_nfe.item_nota_di, kaldo_nfe.item_nota_di_adicao, "
             "kaldo_nfe.nota_fiscal_duplicata, kaldo_nfe.nota_fiscal_exportacao, kaldo_nfe.nota_fiscal_obs, "
             "kaldo_nfe.nota_fiscal_devolucao, kaldo_nfe.nota_fiscal_referencia, kaldo_nfe.nota_fiscal_cupom, "
             "kaldo_pec.nota_fiscal_produtor, kaldo_nfe.nota_fiscal_autoriza_xml, kaldo_mat.item_nota_exportacao, "
             "kaldo_ven.entidade, kaldo_ven.entidade_email, kaldo_ven.transportadora, kaldo_fin.cliente, kaldo_ven.produto, "
             "kaldo_ven.produto_ean, kaldo_ven.produto_origem_combustivel, kaldo_mat.estado, kaldo_ven.romaneio, "
             "kaldo_ven.categoria_pedido, kaldo_pdv.vigencia_nota_tecnica, kaldo_ven.item_saida_produto, "
             "kaldo_mat.item_nota_servico, kaldo_fis.modelo_documento_efd, kaldo.parameters, kaldo_fro.equipamento, "
             "kaldo_mat.nota_entrada, kaldo_mat.categoria_nota_entrada, kaldo_ven.container_produto, "
             "kaldo_ven.historico_transacao_cartao, kaldo_mat.nota_entrada_documentos, kaldo_mat.nota_saida_documentos, "
             "kaldo_fis.controle_data_faturamento");
        Exec("UPDATE kaldo_fis.empresa SET codigo_municipio = '3550308', inscricao_estadual = '111.222.333.444', "
             "endereco = 'Rua das Carnes, 100', regime_tributario = 3 WHERE codigo_empresa = 1");
        Exec("UPDATE kaldo_nfe.parametros SET versao_xml = '4.00', identificacao_ambiente_nfe = 1, "
             "cnpj_resp_tecnico = '99888777000166', nome_resp_tecnico = 'Kaldo Sistemas', "
             "email_resp_tecnico = 'suporte@kaldo.com.br', fone_resp_tecnico = '1133334444', id_csrt_resp_tecnico = 1 "
             "WHERE codigo_empresa = 1");
        // The row id is not the model code: id 1 stands for code '55', and that id is what Nota
        // stores.
        Exec("INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55'), (4, '04'), (57, '57')");
        Exec("INSERT INTO kaldo_mat.estado (uf, codigo_orgao_sefaz) VALUES ('SP', 35), ('MG', 31), ('BA', 29)");
        // Four different recipients: a company in the issuer's own state, a carrier without number
        // or district, a foreign company without municipality code or state registration, and a
        // natural person in another state. A note goes to 31001 unless `extra` changes
        // id_entidade_dest.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, inscricao_estadual, indicador_ie, endereco, numero, "
             "bairro, cidade, codigo_municipio, uf, tipo_pessoa) VALUES "
             "(31001, 'Açougue Boa Carne Ltda', '33.444.555/0001-02', '123.456.789.110', 1, 'Av. Paulista', '900', 'Bela Vista', "
             "'São Paulo', '3550308', 'SP', 'J'), "
             "(31002, 'Transportes Rápidos SA', '44.555.666/0001-03', '222333444555', 1, 'Rod. Anhanguera km 20', NULL, NULL, "
             "'Campinas', '3509502', 'SP', 'J'), "
             "(31003, 'Carnes del Sur SA', 'AR-30712345', NULL, 9, 'Calle Florida 100', '100', 'Centro', 'Buenos Aires', NULL, "
             "'EX', 'J'), "
             "(31004, 'José da Silva', '123.456.789-09', '0012345', 1, 'Sítio Boa Vista', 'S/N', 'Zona Rural', 'Uberaba', '3170107', "
             "'MG', 'F')");
        // The blanks around the first e-mail show whether the text trims it.
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, email) VALUES "
             "(31001, 31001, '  compras@boacarne.com.br  '), (31003, 31003, 'import@delsur.com.ar')");
        // Carrier 31001 points to entity 31002; the equal-looking number 31001 in the entity table
        // is the recipient.
        Exec("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES "
             "(31001, 'Transportes Rápidos SA', 31002)");
        // The second plate, 'def 5.678', equals the equipment's 'DEF5678' only after upper-casing
        // and dropping the blank and the dot. That equipment row is where its state MG comes from.
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, placa_carreta, placa_carreta2) VALUES (31001, 'abc-1234', 'def 5.678')");
        Exec("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, uf_placa) VALUES (1, 'DEF5678', 'MG')");
        // One product with a bar code, one without and one fuel with its ANP code; Item takes the
        // description from here.
        Exec("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, ean, dun14_comercial, codigo_anp, descricao_anp) VALUES "
             "(31001, 'PICANHA BOVINA RESFRIADA', '7891234567895', NULL, NULL, NULL), "
             "(31002, 'LINGUIÇA TOSCANA', NULL, NULL, NULL, NULL), "
             "(31003, 'OLEO DIESEL B S10', '7890000000017', NULL, '820101034', 'OLEO DIESEL B S10 - COMUM')");
        // The two origin shares add up to 100. No column list is given, so the values depend on
        // the order of the table's columns.
        Exec("INSERT INTO kaldo_ven.produto_origem_combustivel VALUES (1, 31003, 0, 'SP', 60), (2, 31003, 1, 'BA', 40)");
        // Category 31001, used by Nota, has these fields null; the other two each bring one
        // special case, a sub-operation or an intermediary.
        Exec("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, sub_operacao, cnpj_intermediador, "
             "identificacao_perfil) VALUES (31001, NULL, NULL, NULL), (31002, 'EXP', NULL, NULL), (31003, NULL, '55666777000188', 'LOJA-42')");
    }

    // A note of company 1 (typing, outgoing, normal emission, production) with
    // the recipient, carrier and load list of the fixture; `extra` sets more.
    void Nota(int id, int numero, const std::string& extra = std::string(), const std::string& situacao = "D", int forma = 1) {
        // The eight characters from offset 35 of the key are its second copy of the number,
        // "00000900" for note 900, so the code column agrees with the key. `forma` goes into both
        // the column and the key for the same reason.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie, "
             "numero_documento, situacao, forma_emissao, chave_acesso, senha_chave_acesso, natureza_operacao, finalidade_emissao, "
             "id_modelo_documento, id_entidade_dest, sequencial_transportadora, modalidade_frete, placa_veiculo, uf_placa, rntc, "
             "sequencial_romaneio, data_emissao, data_saida_entrada, valor_base_icms, valor_icms, valor_fcp, valor_produtos, "
             "valor_total, valor_tributos, quantidade_volumes, peso_liquido, peso_bruto, categoria, data_criacao) "
             "VALUES (" + std::to_string(id) + ", 1, 1, 'F', 'NFE', '1', " + std::to_string(numero) + ", '" + situacao + "', " +
             std::to_string(forma) + ", '" + Chave(numero, forma) + "', '" + Chave(numero, forma).substr(35, 8) +
             "', 'VENDA DE MERCADORIA', 1, 1, 31001, 31001, 0, 'xyz-9876', 'SP', '12345678', 31001, "
             "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 09:30:00', 100, 18, 2, 150, 150, 30.5, 3, 45.5, 48.25, 31001, "
             "TIMESTAMP '2026-12-17 07:00:00')");
        // Runs after the insert, so `extra` can override what was written above, but the key is
        // not worked out again when it changes the number or the emission form. An empty `extra`
        // is skipped because SET needs at least one column.
        if (!extra.empty()) Exec("UPDATE kaldo_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
    }
    // The statements that give note `id` an outgoing note (made when missing)
    // collected by a species of `tipo` (AV, CH, CA, CO, ...), with no payment form.
    static std::string EspecieNotaSaida(int id, const char* tipo) {
        const std::string i = std::to_string(id), e = std::to_string(900000 + id);
        // Returns the SQL for the caller to run. An existing outgoing note keeps its own key,
        // which is why the UPDATE finds it by id_nota_fiscal and not by sequencial_nota_saida.
        return "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = " + e + "; "
               "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (" + e + ", 'Espécie " + tipo +
               "', '" + tipo + "'); "
               "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) SELECT " + i + ", " + i +
               " WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.nota_saida WHERE id_nota_fiscal = " + i + "); "
               "UPDATE kaldo_mat.nota_saida SET id_especie_cobranca = " + e + " WHERE id_nota_fiscal = " + i + "; "
               "UPDATE kaldo_nfe.nota_fiscal SET forma_pgto_sefaz = NULL WHERE id_nota_fiscal = " + i;
    }
    // An item of a note; `extra` sets more columns.
    void Item(int idItem, int idNota, int numero, int produto, const std::string& cst, const std::string& extra = std::string()) {
        // The row is selected from the product table, so an unknown `produto` inserts nothing and
        // raises no error. Amounts agree with each other: 10 x 10 = 100, with 1.65 % and 7.6 % of
        // it as PIS and COFINS.
        Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto, "
             "descricao, ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, cst_icms, cst_ipi, "
             "codigo_enquadramento_ipi, cst_pis, base_pis, perc_pis, valor_pis, cst_cofins, base_cofins, perc_cofins, valor_cofins) "
             "SELECT " + std::to_string(idItem) + ", " + std::to_string(idNota) + ", " + std::to_string(numero) + ", " +
             std::to_string(produto) + ", '" + std::to_string(produto) + "', p.descricao, '02013000', '5102', 'KG', 10, 10, 100, '" +
             cst + "', '53', '999', '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6 FROM kaldo_ven.produto p WHERE p.sequencial_produto = " +
             std::to_string(produto));
        if (!extra.empty()) Exec("UPDATE kaldo_nfe.item_nota SET " + extra + " WHERE id_item_nota = " + std::to_string(idItem));
    }

    // Sets nothing but the id; the generated lines come back in the same object.
    QStringList Tx2(int id) {
        TNFe nfe;
        nfe.id_nota = id;
        Form()->gerarTx2NFe(nfe);
        return nfe.NFe;
    }
    // The '=' belongs to the searched prefix, so "A" finds "A=1" but not "AB=1". The earliest
    // match wins, which matters for a field repeated for each item.
    QString Valor(const QStringList& tx2, const QString& nome) {
        for (const QString& l : tx2)
            if (l.startsWith(nome + QLatin1Char('='))) return l.mid(nome.size() + 1);
        // A marker and not an empty text, so that Tem can tell a field written without a value
        // from one not written.
        return QStringLiteral("<ausente>");
    }
    bool Tem(const QStringList& tx2, const QString& nome) { return Valor(tx2, nome) != QLatin1String("<ausente>"); }
};

} // namespace kaldo::test
