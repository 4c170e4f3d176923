// The boleto run against this binary's database: a company, banks 341 and
// 104 with their accounts, a collection kind that issues boletos, customers,
// notes with their orders and open titles (keys 35000-35999), and the form
// created per test.
#pragma once

#include "core/U_KALDO.h"
#include "edoc/U_CobreBemX.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/U_eDoc.h"
#include "tests/support/TestDatabase.h"

#include "platform/db/db.h"
#include "platform/sys/Shell.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QFile>
#include <memory>
#include <string>

namespace kaldo::test {

// The account object of the boleto kit, recording what it was asked to print.
struct KitGravado {
    // Stays at zero until the code under test prints through the kit, so a test can tell a refused
    // run from one that printed.
    int impressoes = 0;
};
class KitFalso : public ICobreBemXContaCorrente {
public:
    // Holds a reference and not a copy: the KitGravado belongs to the test and must outlive the
    // kit object, whoever ends up owning that.
    explicit KitFalso(KitGravado& g) : g_(g) {}
    int MascaraNossoNumero() const override { return 10; }
    // Counts the call and prints nothing, so no printer is needed.
    void ImprimeBoletosSemPreview() override { ++g_.impressoes; }

private:
    KitGravado& g_;
};

// A value read through a second connection (sees committed data only).
inline std::string OutraSessao(const std::string& sql) {
    // Opens a fresh session on each call. Rows the fixture's own connection has written inside an
    // open transaction stay invisible here, which is how a test proves that the code committed.
    PGconn* c = Connect();
    PGresult* r = PQexec(c, sql.c_str());
    std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                          ? PQgetvalue(r, 0, 0)
                          : (PQresultStatus(r) == PGRES_TUPLES_OK ? "<none>" : "<error>");
    // PQgetvalue points into the result, so the text has to be in `out` before the result is
    // cleared.
    PQclear(r);
    PQfinish(c);
    return out;
}

inline std::string S(double v) { return QString::number(v, 'f', 2).toStdString(); }

// Runs the real form against a real database. SetUp empties the tables and writes the master data;
// a test then adds notes and titles with the row helpers, calls Gera, and reads the outcome back
// with Valor, Conta or OutraSessao. Form and centre are created on demand, after the test has
// prepared its rows.
class BoletoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One connection serves both the SQL helpers and the application's database object, so
        // both work in the same session and see each other's uncommitted rows.
        conn = Connect();
        db = std::make_unique<vcl::TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->SetHandle(conn);
        // Rows are committed as they are inserted and survive the previous test, so the tables are
        // emptied before the fixed keys are used again.
        Exec("TRUNCATE kaldo_fin.titulo_receber, kaldo_fin.titulo_receber_boleto, "
             "kaldo_fin.relacionamento_titulo_receber, kaldo_fin.banco, kaldo_fin.conta_corrente, kaldo_fin.agencia, "
             "kaldo_fin.carteira, kaldo_fin.especie_cobranca, kaldo_fin.cliente, kaldo_fin.cep, kaldo_mat.nota_saida, "
             "kaldo_ven.pedido, kaldo_fis.empresa, kaldo.config_kaldo, kaldo_ven.parametros, kaldo_fin.parametros, "
             "kaldo_rh.funcionario, kaldo_fin.serasa_pefin_item, kaldo_fin.instrucao_titulo, "
             "kaldo_fin.instrucao_cobranca, kaldo_fin.instrucao_banco, kaldo_fin.instrucao_cliente, "
             "kaldo_fin.parametros_cobranca, kaldo.empresas_permitidas_dados, kaldo_nfe.nota_fiscal");
        Exec("DELETE FROM kaldo.clausula_in_dados");
        Exec("INSERT INTO kaldo.config_kaldo (codigo_pais_empresa) VALUES (1058)");
        Exec("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, "
             "uf, telefone, inscricao_estadual, email_financeiro) VALUES (1, 'Frigorífico Kaldo Ltda', "
             "'11.222.333/0001-81', 'Rodovia BR 101', '1000', 'Distrito Industrial', '89010000', 'Blumenau', 'SC', "
             "'4733330000', '250.123.456', 'financeiro@kaldo.example')");
        // Rows tied to a user take the login name of the connection in upper case, so the fixture
        // works under whichever database user runs it.
        Exec("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1)");
        Exec("INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)");
        Exec("INSERT INTO kaldo_fin.parametros (codigo_empresa, imprime_comprovante_entrega) VALUES (1, 0)");
        Exec("INSERT INTO kaldo_rh.funcionario (username, modo_emissao_documento_edoc) VALUES (upper(session_user), 'I')");
        Exec("INSERT INTO kaldo_fin.cep (cep, cidade, uf) VALUES ('01001000', 'São Paulo', 'SP'), "
             "('89010000', 'Blumenau', 'SC')");
        // Agency and account numbers travel as text because their leading zeros count: "00000123"
        // would shrink to 123 as a number.
        Banco(341, 35001, "1234", "12345", "6", "109");
        Banco(104, 35002, "4321", "00000123", "4", "14");
        // Titulo picks 35001 or, for bank 104, 35004. Kind 35002, with no fine and no daily
        // interest, is there for tests that change a title's kind themselves.
        Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, carteira, multa, "
             "percentual_mora_diaria) VALUES (35001, 'CO', '109', 2, 1), (35002, 'DP', '109', 0, 0), "
             "(35004, 'CO', '14', 2, 1)");
        Cliente(35001, "Açougue Bom Corte Ltda", "12.345.678/0001-95", "J");
        Cliente(35002, "Maria da Conceição", "123.456.789-09", "F");
    }
    void TearDown() override {
        // Form and centre go first, while the database object and its connection still exist; then
        // the database object, and the connection it was given as a handle comes last.
        delete form;
        form = nullptr;
        delete centro;
        centro = nullptr;
        // These globals outlive the fixture. Left set, they would carry a deleted centre, a test's
        // kit factory or its hook into the next test.
        F_eDoc = nullptr;
        DefinirFabricaCobreBemX(nullptr);
        AcabouFaixaNN() = nullptr;
        db.reset();
        PQfinish(conn);
    }

    // Accepts statements with and without rows. A failure is recorded with the SQL and the
    // server's message, but the test keeps running, so later failures may just follow from the
    // first one reported.
    void Exec(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    }
    std::string Valor(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                            ? PQgetvalue(r, 0, 0)
                            : (PQresultStatus(r) == PGRES_TUPLES_OK ? "<none>" : "<error>");
        if (v == "<error>") ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
        return v;
    }
    // Takes whatever follows FROM, so a WHERE clause can be included. If the query fails, Valor
    // returns "<error>" and stoi throws, which ends the test there.
    int Conta(const std::string& sql) { return std::stoi(Valor("SELECT count(*) FROM " + sql)); }

    // Writes a bank with its account, agency and portfolio. Bank and account name each other, so
    // both keys must agree: Banco(341, 35001, ...) puts 35001 in the bank row and 341 in the
    // account row.
    void Banco(int banco, int conta, const std::string& agencia, const std::string& numero, const std::string& digito,
               const std::string& carteira) {
        const std::string b = std::to_string(banco), c = std::to_string(conta);
        Exec("INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto) VALUES (" +
             b + ", 'Banco " + b + "', " + c + ", 'C')");
        // The account's boleto counter starts at 1000. The guarantor's name and document are
        // filled in while imprime_sacador_avalista is 0, so a test can switch it on by updating
        // that one column.
        Exec("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, "
             "codigo_agencia, numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto, cip, "
             "imprime_sacador_avalista, sacador_avalista, sacador_avalista_cnpj) VALUES (" +
             c + ", " + b + ", 1, '" + agencia + "', '" + numero + "', '" + digito +
             "', 'Frigorífico Kaldo', '123456', '7', 1000, '000', 0, 'Avalista Kaldo', '99.888.777/0001-66')");
        Exec("INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia) VALUES (" + b + ", '" +
             agencia + "', '0')");
        Exec("INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, "
             "dias_protesto) VALUES (" + b + ", '" + carteira + "', '" + carteira + "', 'DM', 5)");
    }
    // The texts are pasted between quotes as they are, so a name with an apostrophe would break
    // the statement.
    void Cliente(int codigo, const std::string& nome, const std::string& cnpj, const std::string& tipo) {
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj, tipo_pessoa, endereco, numero, "
             "bairro, cep, cidade, uf, inscricao_estadual) VALUES (" +
             std::to_string(codigo) + ", '" + nome + "', '" + cnpj + "', '" + tipo +
             "', 'Rua das Flores', '10', 'Centro', '01001000', 'São Paulo', 'SP', 'ISENTO')");
    }
    // A note with its order; `numero` is the note's number.
    void Nota(int nota, int numero, double valorTotal = 0) {
        // Order and note share the key `nota`, which Titulo relies on when it links a title to
        // both. Their printed numbers differ by 500: note 1200 belongs to order 1700, so a mix-up
        // of the two shows.
        const std::string n = std::to_string(nota);
        Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_representante) "
             "VALUES (" + n + ", " + std::to_string(numero + 500) + ", 1, 77)");
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, "
             "valor_total, data_emissao) VALUES (" + n + ", " + std::to_string(numero) + ", " + n + ", 1, " +
             S(valorTotal) + ", TIMESTAMP '2026-12-01 00:00:00')");
    }
    // An open title of `nota` (0: none), bank 341 unless told.
    void Titulo(int titulo, int nota, double valor, int cliente = 35001, int banco = 341) {
        const std::string t = std::to_string(titulo);
        // The three dates differ on purpose of comparison: discount until 5 January, original due
        // date 10 January, current due date 15 January 2027. Reading the wrong column therefore
        // gives a visibly different result. The kind follows the bank: 35004 for 104, otherwise
        // 35001.
        Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, "
             "codigo_empresa_local, codigo_cliente, codigo_representante, codigo_banco, id_especie_cobranca, data_emissao, "
             "data_vencimento, data_vencimento_original, valor, desconto, data_desconto, mora_diaria, multa) VALUES (" +
             t + ", '" + t + "', 1, 1, 1, " + std::to_string(cliente) + ", 77, " + std::to_string(banco) + ", " +
             (banco == 104 ? "35004" : "35001") +
             ", TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00', TIMESTAMP '2027-01-10 00:00:00', " +
             S(valor) + ", 5, TIMESTAMP '2027-01-05 00:00:00', 0.5, 2)");
        // With `nota` 0 the title has no link row at all. Otherwise the same number fills the note
        // and the order column, as Nota stored them.
        if (nota)
            Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
                 "sequencial_pedido) VALUES (" + t + ", " + std::to_string(nota) + ", " + std::to_string(nota) + ")");
    }
    // A stored boleto of a title with its file name and bytes.
    void Armazenado(int titulo, const std::string& nome, const std::string& bytes,
                    const std::string& quando = "2026-12-01 10:00:00") {
        // The content is a piece of SQL text turned into UTF-8 bytes, so it suits readable markers
        // and not arbitrary binary data. The key comes from the sequence, so a title can hold
        // several boletos, told apart by `quando`.
        Exec("INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
             "nome_arquivo, boleto_impresso, data_criacao, origem) VALUES (nextval('kaldo_fin.sq_titulo_receber_boleto'), " +
             std::to_string(titulo) + ", '" + nome + "', convert_to('" + bytes + "', 'UTF8'), TIMESTAMP '" + quando +
             "', 'M')");
    }
    void Lista(int chave, int numero) { InsereClausulaIn(chave, numero); }
    // Company 1 e-mails its boletos with a tagged template of process 36001;
    // the first customer (entity 36001) has the given finance addresses.
    void EnviaEmail(const std::string& remetente = "cobranca@kaldo.example",
                    std::initializer_list<const char*> emails = {"fin@bomcorte.example"}) {
        // No WHERE is needed: SetUp leaves a single row in this table.
        Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 36001");
        // Sent as one string, these deletes run as a single transaction, and Exec sees the result
        // of the last one or of the one that failed.
        Exec("DELETE FROM kaldo.processo_notificacao; DELETE FROM kaldo.auto_texto; DELETE FROM kaldo_ven.entidade_email; "
             "DELETE FROM kaldo.notificacao; DELETE FROM kaldo.notificacao_anexo");
        // An empty `remetente` is stored as NULL, which gives a test the case of no default
        // sender.
        Exec("INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, remetente_default) VALUES (36001, NULLIF('" +
             remetente + "', ''))");
        Exec("INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (36001, "
             "36001, 'Boleto <empresa_razao_social> NF <TITULO_NUMERO_NOTA>', 'Prezado <CLIENTE_RAZAO_SOCIAL>, vence "
             "em <TITULO_DATA_VENCIMENTO>. Anexo: <LISTA_ANEXO>. <CLIENTE_TOTAL_ATRASADOS>Fim')");
        // Customer 35001 becomes entity 36001 and 35002 becomes 36002. Addresses are added for
        // 36001 alone, so the second customer has none.
        Exec("UPDATE kaldo_fin.cliente SET id_entidade = codigo_cliente + 1000");
        // Address keys count up from 36001 and must stay below 36099, the key of the fixed row
        // after the loop.
        int n = 0;
        for (const char* e : emails)
            Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (" +
                 std::to_string(36000 + ++n) + ", 36001, 'FI', '" + e + "')");
        // Added even when `emails` is empty: an address of another type on the same entity, so a
        // test can see whether the type is respected.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (36099, "
             "36001, 'CP', 'compras@bomcorte.example')");
    }

    // Creates the form on first use and returns the same one afterwards, so properties a test sets
    // on it still hold when Gera runs.
    TF_eDocImpressaoBoleto* Form() {
        if (!form) {
            form = vcl::CreateForm<TF_eDocImpressaoBoleto>(nullptr);
            F_eDocImpressaoBoleto = form;
        }
        return form;
    }
    // The centre, created; shown (without its opening work) when asked.
    TF_eDoc* Centro(bool mostrar, bool abaNFe, bool abaNFSe) {
        // Call it once per test: a second call replaces the pointer, and TearDown deletes the
        // centre it points to.
        centro = vcl::CreateForm<TF_eDoc>(nullptr);
        F_eDoc = centro;
        // Every tab is hidden first, so the visible ones are exactly those asked for, whatever the
        // form's design shows.
        for (int i = 0; i < centro->PageControl1->PageCount(); ++i) centro->PageControl1->Pages(i)->SetTabVisible(false);
        centro->TabSheetNFe->SetTabVisible(abaNFe);
        centro->TabSheetNFSe->SetTabVisible(abaNFSe);
        if (mostrar) {
            // The handler has to be removed before the form becomes visible, because showing the
            // form is what fires it.
            centro->OnShow = nullptr;
            centro->SetVisible(true);
        }
        return centro;
    }
    // A run by title list (origin "M", print operation) that stores without
    // opening anything; the message of a refusal or an error, empty when it went through.
    QString Gera(int opcaoValor = 0, const QString& origem = QStringLiteral("M"), bool regerar = false) {
        Form()->Faturamento = 1;
        // Turns a vcl::Exception into its message so that tests can compare it; other exceptions
        // pass through and fail the test. The date passed, 1 February 2027, lies 17 days after the
        // due date Titulo writes.
        try {
            Form()->GerarBoleto(origem, QStringLiteral("I"), opcaoValor, vcl::EncodeDate(2027, 2, 1), QString(), regerar,
                                false, false);
        } catch (const vcl::Exception& e) {
            return e.Message();
        }
        return QString();
    }
    QString Merge() { return vcl::PrivateTempFolder() + QStringLiteral("Merge.pdf"); }
    // Removing a file that isn't there merely returns false, so this can be called before a run as
    // well as after it.
    void ApagaMerge() { QFile::remove(Merge()); }

    PGconn* conn = nullptr;
    std::unique_ptr<vcl::TDatabase> db;
    // Being a member, it exists before SetUp and until after TearDown, so it covers the whole life
    // of the forms.
    vcl::test::TestUi ui;
    // Owned by the fixture through a raw pointer: null until Form() is called, deleted in
    // TearDown.
    TF_eDocImpressaoBoleto* form = nullptr;
    TF_eDoc* centro = nullptr;
};

} // namespace kaldo::test
