// The titles browse's boleto run over 200 marked titles without a boleto,
// each registered and printed through the boleto-registration service's fake
// (the first title's dialog scripted, the others reusing its answers), and
// the CSV export of a list of 10,000 titles. Prints wall time, database
// round trips and HTTP requests, in total and per title. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "boleto/U_PlugBoleto.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "tests/receivables/BoletosTituloDados.h"
#include "tests/support/FakePlugBoleto.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// The list is filled in two steps: these 200 titles exist for the boleto run, and kLista - kLote =
// 9,800 more are added before the export.
constexpr int kLote = 200;
constexpr int kLista = 10000;

// Keys run from primeiro + 1 to primeiro + quantos, so the two calls give 740001 to 740200 and
// 750001 to 759800 and do not collide. A doubled %% leaves one % for SQL: g = 45 falls due in 5
// days and g = 950 is worth 150. snprintf cuts off text that outgrows the buffer, so a longer
// statement needs a larger sql array.
void Titulos(PGconn* c, int primeiro, int quantos) {
    char sql[1400];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa,"
                  " codigo_empresa_local, codigo_cliente, codigo_banco, id_especie_cobranca, sequencial_conta_corrente,"
                  " sequencial_especie_titulo, codigo_empenho, codigo_indice, origem, manual, data_emissao, data_vencimento,"
                  " data_vencimento_original, valor, valor_recebido, multa, mora_diaria, numero_titulo_banco)"
                  " SELECT %d + g, (%d + g)::text || '-1', 1, 1, 1, 35001, 341, 35001, 35001, 35001, 3101, 1, 'D', 1,"
                  " date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',"
                  " date_trunc('day', LOCALTIMESTAMP(0)) + (g %% 40) * interval '1 day',"
                  " date_trunc('day', LOCALTIMESTAMP(0)) + (g %% 40) * interval '1 day', 100 + g %% 900, 0, 2, 0.5, '.'"
                  " FROM generate_series(1, %d) g",
                  primeiro, primeiro, quantos);
    Exec(c, sql);
    // Fresh statistics let the planner see the rows just added in bulk, so the timed queries are
    // not planned for the table as it was before.
    Exec(c, "ANALYZE kaldo_fin.titulo_receber");
}

// Holds the totals of a single run, unlike bench::Medida, which the other benches use over rounds.
struct Medida {
    double ms = 0;
    long long idas = 0, pedidos = 0;
};

void Imprime(const char* nome, int n, const Medida& m) {
    std::printf("%s (%d titles)\n", nome, n);
    std::printf("  wall time      %9.0f ms   %8.2f ms per title\n", m.ms, m.ms / n);
    std::printf("  round trips    %9lld      %8.2f per title\n", m.idas, double(m.idas) / n);
    std::printf("  HTTP requests  %9lld      %8.2f per title\n", m.pedidos, double(m.pedidos) / n);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    // The settings go to a file in the temporary folder, so the writes below do not touch a real
    // configuration and vanish with the folder.
    SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
    // Pauses that go through the sleep handler return at once, so waiting does not count in the
    // wall time.
    SetSleepHandler([](int) {});
    const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    kaldo::test::FakePlugBoleto fake(QStringLiteral("11222333000181"), token, QStringLiteral("11222333000181"));
    // The service has to be running before the lines below store its addresses in the settings.
    // The token and registration number written there are the same values the fake was built with.
    if (!fake.Start()) return 1;
    const QString chave = QLatin1String(kChavePlugBoleto);
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlApi"), fake.UrlApi());
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlImpressao"), fake.UrlImpressao());
    WriteSetting(chave, QStringLiteral("PlugBoletoCnpjSoftwareHouse"), QStringLiteral("11222333000181"));
    WriteSetting(chave, QStringLiteral("PlugBoletoTokenSoftwareHouse"), token);
    WriteSetting(chave, QStringLiteral("PlugBoletoCnpjCedente"), QStringLiteral("11222333000181"));

    PGconn* raw = kaldo::test::Connect();
    for (const char* s : kaldo::test::DadosBoletosTitulo()) Exec(raw, s);
    Exec(raw, "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (36001, 'Bom Corte', 1) ON CONFLICT DO NOTHING");
    Titulos(raw, 740000, kLote);
    PGconn* conn = bench::LigaBiblioteca();
    // Sent over conn, the connection the forms work on, and not over raw.
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(1)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_boletos_titulos", falhou);
    TF_Titulo_Receber_Novo* f = CreateForm<TF_Titulo_Receber_Novo>(Application);
    for (TCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3}) c->SetChecked(true);
    f->B_PesquisaClick(f->B_Pesquisa);
    // Marks what the search just listed, so it has to follow B_PesquisaClick. At this point the
    // 9,800 extra titles are not in the table yet.
    f->MarcaTodos(1);

    // The run: one question, one dialog.
    ui.ExpectConfirm(QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    // Only one dialog is scripted for the 200 titles. Question and dialog both have to be
    // registered before b_BoletoClick, which brings them up.
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        d.mmJustificativa->Lines()->SetText(QStringLiteral("Lote de boletos da bancada"));
        d.B_ImprimeClick(nullptr);
    });
    Medida lote;
    {
        const long long idas0 = DatabaseRoundTrips(), pedidos0 = TIdHTTP::RequestsSent();
        const auto t0 = Clock::now();
        // An exception is reported and noted in falhou, so the run goes on to the common check
        // below and ends there with code 1.
        try {
            f->b_BoletoClick(nullptr);
        } catch (const Exception& e) {
            std::fprintf(stderr, "bench_boletos_titulos: %s\n", e.Message().toUtf8().constData());
            falhou = true;
        }
        // Values in braces are evaluated from left to right, so the clock is read before the two
        // counters.
        lote = {Ms(t0, Clock::now()), DatabaseRoundTrips() - idas0, TIdHTTP::RequestsSent() - pedidos0};
    }
    // Read over the second connection, this sees only committed rows, and DISTINCT counts a title
    // once however many slips it has stored. A failed query gives -1, which can never equal kLote.
    PGresult* r = PQexec(raw, "SELECT count(DISTINCT sequencial_titulo_receber) FROM kaldo_fin.titulo_receber_boleto");
    const int gerados = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);

    // The CSV of the whole list.
    Titulos(raw, 750000, kLista - kLote);
    // The search has to run again to bring in the new titles. It stays outside the timing, so the
    // export figures cover ExportaCSV alone.
    f->B_PesquisaClick(f->B_Pesquisa);
    const int linhas = f->Q_Titulo_Receber->RecordCount();
    Medida csv;
    qint64 bytes = 0;
    {
        // The name is passed without an extension; the file is then found under the same name with
        // ".csv" added.
        const QString arquivo = pasta.filePath(QStringLiteral("titulos"));
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        f->ExportaCSV(arquivo);
        csv = {Ms(t0, Clock::now()), DatabaseRoundTrips() - idas0, 0};
        bytes = QFile(arquivo + QStringLiteral(".csv")).size();
    }
    // Figures are printed only if each marked title got a slip and the list held exactly 10,000
    // rows, since the per-title averages divide by those numbers.
    if (falhou || gerados != kLote || linhas != kLista) {
        std::fprintf(stderr, "bench_boletos_titulos: %d boletos of %d, %d rows listed\n", gerados, kLote, linhas);
        return 1;
    }
    Imprime("boleto run of the marked titles (registration service fake)", kLote, lote);
    Imprime("CSV export of the list", kLista, csv);
    std::printf("  file size      %9lld bytes\n", static_cast<long long>(bytes));
    // The form goes first while its database is still connected, then the library drops its
    // handle, and only then are the connections closed.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    fake.Stop();
    return 0;
}
