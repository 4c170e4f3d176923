/*
 * Prepares everything an invoicing run touches: two login roles per suite, and for each test a
 * settings file in a temporary folder, company 24's demo rows and test versions of the bank slip,
 * reclassification and tax office services. These are installed through factories and record their
 * calls in static members, which Reinicia resets because they outlive a test. TearDown lets the
 * base close the screen and undo the database changes before it removes the factories.
 */
#include "tests/invoicing/FaturarFixture.h"

#include "core/U_KALDO_SQL.h"
#include "platform/sys/Settings.h"

#include <libpq-fe.h>

#include <QDir>
#include <QFile>

namespace kaldo::test {

using namespace vcl;

namespace {

// The numbers are sorted, so rows 3, 1, 2 give "1,2,3" whatever the order of insertion. An empty
// list gives an empty string.
QString ListaTexto(int chave) {
    return Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kaldo.clausula_in "
                                "WHERE chave = %1").arg(chave));
}

} // namespace

// Runs on a connection of its own and so sees only what the screen has committed. An error, no row
// and a null all come back as an empty string.
QString OutraSessao(const QString& sql) {
    PGconn* c = Connect();
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const QString out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                            ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                            : QString();
    PQclear(r);
    PQfinish(c);
    return out;
}

bool BoletoFalso::GerenciarGeracaoBoletoVisualizar(bool, bool SomenteLinhaDigitavel) {
    ++chamadas;
    // The lists are copied at the moment of the call, as the caller may change them afterwards.
    lista7 = ListaTexto(7);
    lista9 = ListaTexto(9);
    somenteLinha = SomenteLinhaDigitavel;
    // The digitable line of each title of the listed notes.
    Valor(QStringLiteral("UPDATE kaldo_fin.titulo_receber t SET linha_digitavel = '00190.00009 ' || t.sequencial_titulo_receber "
                         "FROM kaldo_fin.relacionamento_titulo_receber r JOIN kaldo.clausula_in c ON c.chave = 9 "
                         "AND c.numero = r.sequencial_nota_saida WHERE r.sequencial_titulo_receber = "
                         "t.sequencial_titulo_receber RETURNING 1"));
    return true;
}

void Faturar::SetUpTestSuite() {
    Faturamento::SetUpTestSuite();
    for (const QString& p : {Papel(), PapelSemDireito()}) {
        // A role belongs to the whole server and not to one database, so one left by an
        // interrupted run would make CREATE ROLE fail.
        Exec("DROP ROLE IF EXISTS " + p.toStdString());
        Exec("CREATE ROLE " + p.toStdString() + " LOGIN PASSWORD '" + Senha().toStdString() + "'");
        Exec("GRANT kaldo_user TO " + p.toStdString());
    }
}

void Faturar::TearDownTestSuite() {
    for (const QString& p : {Papel(), PapelSemDireito()}) Exec("DROP ROLE IF EXISTS " + p.toStdString());
}

void Faturar::SetUp() {
    Faturamento::SetUp();
    ASSERT_TRUE(dir.isValid());
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    Reinicia();
}

// Can also be called within a test to start again from the demo rows.
void Faturar::Reinicia() {
    QFile demo(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_24_execucao_faturamento.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    Exec(demo.readAll().toStdString());
    BoletoFalso::chamadas = 0;
    BoletoFalso::lista7.clear();
    BoletoFalso::lista9.clear();
    WebhookFalso::resposta = QStringLiteral("OK");
    WebhookFalso::chamadas.clear();
    SefazFalsa::bloqueia = false;
    SefazFalsa::libera = true;
    SefazFalsa::naoConsultados = 0;
    SefazFalsa::consultas = 0;
    FabricaGeracaoBoleto() = [] { return std::make_unique<BoletoFalso>(); };
    FabricaReclassificacao() = [] { return std::make_unique<WebhookFalso>(); };
    FabricaConsultaClienteSefaz() = [] { return std::make_unique<SefazFalsa>(); };
    ExibeGeraNotaSaida() = nullptr;
}

void Faturar::TearDown() {
    Faturamento::TearDown();
    FabricaGeracaoBoleto() = nullptr;
    FabricaReclassificacao() = nullptr;
    FabricaConsultaClienteSefaz() = nullptr;
    ExibeGeraNotaSaida() = nullptr;
    SetSettingsFileName(QString());
}

void Faturar::AbreEmpresa24() {
    Abre();
    EscolheEmpresa(24);
    PesquisaTudo();
}

void Faturar::Marca(std::initializer_list<int> romaneios) {
    TQuery* q = f->Q_Romaneio;
    ASSERT_TRUE(q->Active());
    for (q->First(); !q->Eof(); q->Next()) {
        const int r = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
        const int v = std::find(romaneios.begin(), romaneios.end(), r) != romaneios.end() ? 1 : 0;
        // Rows that already have the wanted mark are not posted, so their events do not run for
        // nothing.
        if (q->FieldByName(QStringLiteral("SELECAO_EDOC"))->AsInteger() == v) continue;
        q->Edit();
        q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(v);
        q->Post();
    }
    // Checks that each load list asked for is really listed, and leaves the cursor on the last
    // one: after {5, 7} the current row is 7.
    for (int r : romaneios) ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r)) << r;
}

void Faturar::EsperaErro(const QString& mensagem) {
    // The message box ends in a full stop, which is added only when the text lacks it.
    ui.ExpectMessageBox(mensagem.endsWith(QLatin1Char('.')) ? mensagem : mensagem + QLatin1Char('.'),
                        Application->Title());
}

void Faturar::Guarda(const QString& tabela, const QString& coluna, const QString& onde) {
    // Quoted by the server, so apostrophes in the old value survive. One value is kept for the
    // whole condition, so it should match a single row or rows with equal values.
    const QString antes = Valor(QStringLiteral("SELECT COALESCE(quote_literal(%1::text), 'NULL') FROM %2 WHERE %3 LIMIT 1")
                                    .arg(coluna, tabela, onde));
    restaura_.push_back(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                            .arg(tabela, coluna, antes.isEmpty() ? QStringLiteral("NULL") : antes, onde));
}

// For changes that a saved column value cannot undo, such as an inserted row: the caller supplies
// the reversing statement.
void Faturar::Muda(const QString& sql, const QString& desfaz) {
    Executa(sql);
    restaura_.push_back(desfaz);
}

} // namespace kaldo::test
