// The point of sale against this binary's database and the fake document
// server: company 1's point-of-sale settings, terminals 901 (prints by "E")
// and 902 ("L"), payment forms, two products, coupons built per test, the
// caller's connection attached as DBXConnection and its memo.
#pragma once

#include "core/U_Global_Library.h"
#include "tests/edoc/EdocFixture.h"

#include "platform/ui/ComCtrls.h"

#include <QStringList>

namespace kaldo::test {

// The coupons' keys: company 11222333000181, model 65 (55 for NF-e), series 1,
// the coupon's number, the emission type digit at position 35.
inline QString ChaveCupom(int numero, const QString& modelo = QStringLiteral("65"), QChar tpEmis = u'1') {
    // Builds the first 43 digits: 25 fixed ones, the number padded to 9, the emission type, and
    // the number again padded to 8. The last part stays within its width up to 99999999.
    QString k = QStringLiteral("5126121122233300018100001") + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) +
                tpEmis + QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    // The fixed part holds 00 at offsets 20 and 21 as a slot for the model. `modelo` must have two
    // digits to keep the length, and it has to be in place before the check digit is calculated
    // over it.
    k.replace(20, 2, modelo);
    // Modulo 11 check digit: digits are weighted from the right by 2, 3 and so on up to 9, then
    // from 2 again.
    int s = 0, w = 2;
    for (qsizetype i = k.size() - 1; i >= 0; --i) {
        s += k[i].digitValue() * w;
        w = w == 9 ? 2 : w + 1;
    }
    const int r = s % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0. For
    // coupon 1 with the default model and type the sum is 326, the remainder 7 and the check digit
    // 4.
    return k + QString::number(r < 2 ? 0 : 11 - r);
}

// Adds the point of sale to the base fixture. The form works on the base connection, while dbx
// plays the calling program's connection; tests build coupons and receipts, script the server's
// answer by key and then read the stored state back.
class NFCeTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_pdv.cupom, kaldo_pdv.cupom_item, kaldo_pdv.cupom_recebimento, kaldo_pdv.tef_operacao, "
             "kaldo_pdv.forma_pagamento, kaldo_pdv.cartao_operadora, kaldo_pdv.parametros, kaldo_pdv.parametros_venda, "
             "kaldo_pdv.pdv, kaldo_pdv.pdv_log_tipo_emissao, kaldo_pdv.empresa, kaldo_pdv.categoria_pedido, "
             "kaldo_pdv.modelo_documento_efd, kaldo_pdv.vigencia_nota_tecnica CASCADE");
        // These tables are cleared by id instead of truncated, which leaves their other rows
        // alone. Clients go before their towns and entities, and products before their
        // classification, so a foreign key between them would not block the deletes. TearDown does
        // not remove the rows, so the inserts below depend on this clearing.
        Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 7000 AND 7099");
        Exec("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade BETWEEN 7000 AND 7099");
        Exec("DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 7000 AND 7099");
        Exec("DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 7000 AND 7099");
        Exec("DELETE FROM kaldo_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 7001");
        Exec("DELETE FROM kaldo_coop.propriedade_rural WHERE id_propriedade_rural = 7001");
        Exec("DELETE FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 7102");
        Exec("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES "
             "(7001, 'Cuiabá', 'MT', '5103403'), (7002, 'Várzea Grande', 'MT', '5108402')");
        Exec("INSERT INTO kaldo_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, "
             "endereco, numero, bairro, codigo_cidade, cep, telefone, regime_tributario) VALUES (1, 'Empresa Um PDV', "
             "'Um', '11.222.333/0001-81', '13.123.456-7', 'Avenida Um', '', 'Centro', 7001, '78000-100', "
             "'(65) 3321-0000', 3)");
        // The point of sale reads its own settings table, separate from kaldo_nfe.parametros.
        // Host, port, user and group repeat the base values, so both sides reach the same fake
        // server under the same login.
        Exec("INSERT INTO kaldo_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, "
             "edoc_delimitador, edoc_motivos_contingencia, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce, "
             "cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico) VALUES (1, 'ana', "
             "'127.0.0.1', '" + std::to_string(fake.Port()) + "', 'G1', '|', ' Sem rede ; ;Queda de energia', '4.00', "
             "'4.00', 1, '99888777000166', 'Suporte', 'suporte@kaldo.example', '6533210001')");
        // The two kinds of document get different series. The fixed part of ChaveCupom carries
        // series 1, the one in serie_nota.
        Exec("INSERT INTO kaldo_pdv.parametros_venda (codigo_empresa, serie_nota, serie_nfe) VALUES (1, '1', '2')");
        Exec("INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao) "
             "VALUES (901, 1, 'Caixa 1', 'EPSON TM-T20', 'E'), (902, 1, 'Caixa 2', NULL, 'L')");
        // The ids equal the model codes, which is why Cupom can write 65 directly as its default
        // model id.
        Exec("INSERT INTO kaldo_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (65, '65'), (55, '55')");
        // The ids follow the payment codes, so passing 3 as `forma` to Recebimento means code
        // '03'.
        Exec("INSERT INTO kaldo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, "
             "desc_meio_pagamento_sefaz) VALUES (1, 'Dinheiro', '01', 'Dinheiro'), (3, 'Crédito', '03', 'Cartão'), "
             "(17, 'PIX', '17', 'Pagamento Instantâneo'), (99, 'Outros', '99', 'Vale da loja')");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, tipo_pessoa) VALUES "
             "(7001, 'Operadora', '01.027.058/0001-91', 'J'), (7002, 'Maria', '123.456.789-09', 'F')");
        Exec("INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (7001, '0201.30.00')");
        // Ids 7001 and 7002 are what Cupom computes as 7000 + s for its two items, so they must
        // stay consecutive.
        Exec("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra, unidade, "
             "id_classificacao_fiscal) VALUES (7001, 'P1', 'CONTRA FILE KG', '7891234500011', 'KG', 7001), "
             "(7002, 'P2', 'PICANHA KG', '7891234500028', 'KG', 7001)");
        Exec("INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (7102, 'VENDA')");
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cidade, "
             "uf, cep, fone, codigo_cidade, tipo_pessoa, inscricao_estadual) VALUES (7001, 7002, 'Maria Consumidora', "
             "'Rua das Flores', '45', 'Centro', 'Cuiabá', 'MT', '78005-000', '(65) 99999-0001', 7001, 'F', NULL)");
        Exec("INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, "
             "fone, cnpj, inscricao_estadual) VALUES (7001, 'Fazenda Boa Esperança', 'Rodovia MT-251 km 20', 'Zona Rural', "
             "'Várzea Grande', '78150-000', 'MT', '(65) 3322-1000', '44.555.666/0001-77', '13.999.888-1')");
        // A connection separate from the base one. The fixture owns it and has to keep it open for
        // as long as the library has it attached.
        dbx = Connect();
        Global_Library()->AnexarConexao(dbx);
    }
    // The base teardown deletes the form while dbx is still attached. The library is then detached
    // before the connection is closed, so it is not left holding a closed handle.
    void TearDown() override {
        memo.reset();
        EdocTest::TearDown();
        Global_Library()->AnexarConexao(nullptr);
        PQfinish(dbx);
    }
    // A coupon in typing with two items (75.00 and 180.00) of company 1 at
    // terminal 901, issued on 2026-12-10 10:00; `colunas` and `valores` add or
    // replace columns ("cpf", "'12345678909'").
    void Cupom(int id, const std::string& colunas = "", const std::string& valores = "", const QString& chave = QString()) {
        // Tests for null, not for empty: a caller can pass a non-null empty string to store a
        // coupon without a key, while leaving the argument out generates one. The generated key is
        // for model 65, so a coupon of another model needs its own key passed in.
        const QString k = chave.isNull() ? ChaveCupom(id) : chave;
        // The default model is dropped when the caller names that column, because PostgreSQL
        // rejects a column listed twice. The other fixed columns have no such check and cannot be
        // given again through `colunas`.
        const bool modelo = colunas.find("id_modelo_documento_efd") == std::string::npos;
        // Both extra texts are appended directly after the fixed lists, so each must begin with
        // its own comma, as in ", cpf" with a matching ", " before the value.
        Exec("INSERT INTO kaldo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, numero_documento, "
             "situacao, chave_acesso, criacao_user, tipo_emissao_nfce, data_emissao" +
             std::string(modelo ? ", id_modelo_documento_efd" : "") + colunas + ") VALUES (" + std::to_string(id) +
             ", 1, 901, " + std::to_string(id) + ", " + std::to_string(id) + ", 'D', '" + k.toStdString() +
             "', 'ANA', 1, TIMESTAMP '2026-12-10 10:00:00'" + (modelo ? ", 65" : "") + valores + ")");
        // Amounts follow from s: item 1 is 1.5 x 50 = 75.00 and item 2 is 3.0 x 60 = 180.00, a
        // total of 255.00. At 17% their ICMS is 12.75 and 30.60. Item ids are the coupon's id
        // times 10 plus s, so coupon 12 has items 121 and 122.
        Exec("INSERT INTO kaldo_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, sequencial_produto, "
             "codigo_natureza_operacao, cfop, unidade, quantidade, valor_unitario, valor_bruto, icms_origem, icms_cst, "
             "icms_base, icms_aliquota, icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst, cofins_base, "
             "cofins_aliquota, cofins_valor, valor_imposto_aproximado) SELECT " + std::to_string(id) + " * 10 + s, " +
             std::to_string(id) + ", s, 7000 + s, 7102, '5102', 'KG', 1.5 * s, 40 + s * 10, 1.5 * s * (40 + s * 10), "
             "'0', '000', 1.5 * s * (40 + s * 10), 17, round(1.5 * s * (40 + s * 10) * 0.17, 2), '01', "
             "1.5 * s * (40 + s * 10), 1.65, round(1.5 * s * (40 + s * 10) * 0.0165, 2), '01', 1.5 * s * (40 + s * 10), "
             "7.6, round(1.5 * s * (40 + s * 10) * 0.076, 2), round(1.5 * s * (40 + s * 10) * 0.3, 2) "
             "FROM generate_series(1, 2) s");
    }
    // A receipt: `origem` 'T' with a TEF sale (CRT), else typed by hand.
    void Recebimento(int id, int cupom, int forma, const std::string& valor, const std::string& origem = "M",
                     const std::string& administradora = "", bool cancelada = false) {
        // `valor` is inserted as unquoted SQL, so it needs a decimal point. An empty
        // `administradora` becomes NULL, and the authorisation is filled for origin 'T' alone:
        // receipt 7 gets 'A7'.
        Exec("INSERT INTO kaldo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem, "
             "administradora, protocolo_autorizacao) VALUES (" + std::to_string(id) + ", " + std::to_string(cupom) + ", " +
             std::to_string(forma) + ", " + valor + ", '" + origem + "', " +
             (administradora.empty() ? std::string("NULL") : "'" + administradora + "'") + ", " +
             (origem == "T" ? std::string("'A") + std::to_string(id) + "'" : std::string("NULL")) + ")");
        // A cancelled sale keeps its 'CRT' row and gains a 'CNC' row 5000 ids higher: receipt 7
        // has operations 7 and 5007. Receipt ids below 5000 keep the two ranges apart. For other
        // origins `cancelada` has no effect.
        if (origem == "T")
            Exec("INSERT INTO kaldo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES (" +
                 std::to_string(id) + ", " + std::to_string(id) + ", 'CRT')" +
                 (cancelada ? ", (" + std::to_string(id + 5000) + ", " + std::to_string(id) + ", 'CNC')" : std::string()));
    }
    // The technical note 2020.006 in force from `data` at the given versions.
    void Vigencia(const std::string& data) {
        // Inserts three rows, one per version, all starting on the same date.
        Exec("INSERT INTO kaldo_pdv.vigencia_nota_tecnica (codigo_tecnico, versao, data_vigencia) SELECT '2020.006', v, "
             "TIMESTAMP '" + data + "' FROM unnest(ARRAY[1, 1.10, 1.20]) v");
    }
    // The form is reused between calls, so calling again with 902 reloads the settings for that
    // terminal on the same object.
    TF_eDoc* Centro(double terminal = 901) {
        TF_eDoc* f = Form();
        f->setarParametrosEDocNFCe(1, tcDBE, terminal, oePDV);
        return f;
    }
    vcl::TRichEdit* Memo() {
        // Created on first use without an owner, so the fixture frees it itself, before the form
        // goes.
        if (!memo) memo = std::make_unique<vcl::TRichEdit>(nullptr);
        return memo.get();
    }
    QString Situacao(int id) {
        // Read on a separate connection, so a change shows up once it is committed. A coupon that
        // does not exist gives an empty string.
        return QString::fromStdString(Sql1("SELECT situacao FROM kaldo_pdv.cupom WHERE id_cupom = " + std::to_string(id)));
    }
    void Desfecho(const QString& chave, const FakeNFCeDesfecho& x) {
        // Works on a copy of the company's state, so nothing changes at the server until
        // SetEmpresa hands it back. Outcomes set earlier for other keys are kept; the same key is
        // overwritten.
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfce.desfechos[chave] = x;
        fake.SetEmpresa(e);
    }
    // A snapshot by value: call it again after an action to see what the server recorded.
    FakeNFCeEstado Servidor() { return fake.Empresa(Empresa().cnpj).nfce; }
    // The memo's line (its index counted from the end when negative).
    int LinhaMemo(const QString& texto) {
        // Compares whole lines exactly and returns the zero-based index of the first match from
        // the top, or -1 when no line matches.
        for (int i = 0; i < Memo()->Lines()->Count(); ++i)
            if (Memo()->Lines()->Strings(i) == texto) return i;
        return -1;
    }

    PGconn* dbx = nullptr;
    std::unique_ptr<vcl::TRichEdit> memo;
    // The files handed to the shell since the last call ("print file", "open file").
    QStringList Shell() {
        QStringList s;
        // Starts where the previous call stopped. With three calls recorded and two already
        // returned, it gives back the third alone, and an immediate second call gives an empty
        // list.
        for (size_t i = shellVistos; i < ui.shellCalls.size(); ++i) s << ui.shellCalls[i].operation + u' ' + ui.shellCalls[i].file;
        shellVistos = ui.shellCalls.size();
        return s;
    }
    // Position in ui.shellCalls up to which Shell has reported. Clearing that list within a test
    // would require setting this back to 0.
    size_t shellVistos = 0;
};

} // namespace kaldo::test
