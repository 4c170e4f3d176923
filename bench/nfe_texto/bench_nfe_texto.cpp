// The NF-e text run for the outside emitter (kind "F", emitter type 2) on the
// golden notes' fixture: one note of 500 items written again and again (the
// text of a 500-item note per second), then one run of 200 notes of two
// items each; then a run of 200 settlement notes (kind "FE", copies of the
// fixture's settlement note with its species item, origin-ICMS item, producer
// notes and instalments). Prints wall times and database round trips.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchSupport.h"
#include "core/U_KALDO.h"
#include "invoiced_notes/nfe_text/U_NFe.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Note `seq` (number `numero`) as a copy of note 33101 with `itens` items.
void Nota(PGconn* c, int seq, int numero, int itens) {
    const std::string s = std::to_string(seq), n = std::to_string(numero), i = std::to_string(itens);
    // The right side of || overrides the keys it names, and jsonb_populate_record turns the result
    // back into a table row. Columns not named keep the model's values, so a new column needs no
    // change here.
    Exec(c, ("INSERT INTO kaldo_mat.nota_saida SELECT (jsonb_populate_record(NULL::kaldo_mat.nota_saida, to_jsonb(t) || "
             "jsonb_build_object('sequencial_nota_saida', " + s + ", 'id_nota_fiscal', " + s + ", 'nota_saida', " + n +
             "))).* FROM kaldo_mat.nota_saida t WHERE sequencial_nota_saida = 33101").c_str());
    // Each g picks one model item: odd g copies 33102, even g copies 33101. The id is seq * 1000 +
    // g, so item 500 of note 40000 is 40000500; up to 999 items fit before the ids reach those of
    // the next note.
    Exec(c, ("INSERT INTO kaldo_ven.item_saida_produto SELECT (jsonb_populate_record(NULL::kaldo_ven.item_saida_produto, "
             "to_jsonb(t) || jsonb_build_object('id_item_saida_produto', " + s + "::numeric * 1000 + g, "
             "'sequencial_nota_saida', " + s + "))).* FROM kaldo_ven.item_saida_produto t CROSS JOIN generate_series(1, " + i +
             ") g WHERE t.id_item_saida_produto = 33101 + g % 2").c_str());
    // Every copy shifts the model's ids by seq * 10, which keeps neighbouring notes apart as long
    // as the model's own ids span fewer than ten numbers.
    Exec(c, ("INSERT INTO kaldo_fis.tributacao_saida SELECT (jsonb_populate_record(NULL::kaldo_fis.tributacao_saida, to_jsonb(t) || "
             "jsonb_build_object('id_tributacao_saida', t.id_tributacao_saida + " + s + "::numeric * 10, 'sequencial_nota_saida', " + s +
             "))).* FROM kaldo_fis.tributacao_saida t WHERE sequencial_nota_saida = 33101").c_str());
}

// Settlement note `seq` (number `numero`) as a copy of note 33308 of the same settlement.
void NotaAcerto(PGconn* c, int seq, int numero) {
    const std::string s = std::to_string(seq), n = std::to_string(numero);
    // Copies the rows of one table that belong to note 33308, with the same overlay as in Nota.
    // The text in troca is an SQL expression and may refer to the source row as t.
    const auto copia = [&](const std::string& tabela, const std::string& chave, const std::string& troca) {
        Exec(c, ("INSERT INTO " + tabela + " SELECT (jsonb_populate_record(NULL::" + tabela + ", to_jsonb(t) || " + troca + ")).* FROM " +
                 tabela + " t WHERE " + chave + " = 33308").c_str());
    };
    // The note goes in first, and seq becomes both its key and its id_nota_fiscal; the copies that
    // follow refer to one or the other.
    copia("kaldo_mat.nota_entrada", "sequencial_nota_entrada",
          "jsonb_build_object('sequencial_nota_entrada', " + s + ", 'id_nota_fiscal', " + s + ", 'nota_entrada', " + n + ")");
    copia("kaldo_pec.acerto_nota_fiscal", "id_nota_fiscal", "jsonb_build_object('id_nota_fiscal', " + s + ")");
    // The item takes seq itself as its id, which works for one species item per note; a second one
    // would get the same id.
    copia("kaldo_pec.item_especie_nota", "sequencial_nota_entrada",
          "jsonb_build_object('id_item_especie_nota', " + s + ", 'sequencial_nota_entrada', " + s + ")");
    copia("kaldo_mat.tributacao_entrada", "sequencial_nota_entrada",
          "jsonb_build_object('sequencial_tributacao_entrada', t.sequencial_tributacao_entrada + " + s + "::numeric * 10, 'sequencial_nota_entrada', " + s + ")");
}

// Builds the exact text the form is expected to show. Characters that are not allowed in file
// names are taken out of the user name, and the time comes from the server to the second, so it
// matches only while the server's clock stands still.
QString Mensagem(const QString& faixa, const QString& pasta, const QString& sufixo = QStringLiteral("(Romaneio_3301)")) {
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
    return QStringLiteral("Arquivo NFe_") + faixa + u'_' + kaldo::UsuarioAtual().remove(proibidos) + u'_' +
           FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), kaldo::DataHoraServidor()) +
           sufixo + QStringLiteral(".txt gerado com sucesso!\rSalvo em: ") + pasta;
}

} // namespace

// One connection serves the whole run: it loads the fixture, holds the session's company and is
// then handed to banco.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    PGconn* conn = kaldo::test::Connect();
    // Loaded before any copying, since Nota and NotaAcerto take their rows from the fixture's
    // notes 33101 and 33308.
    for (const char* arquivo : {"notas.sql", "outras.sql"}) {
        QFile fixture(QStringLiteral(KALDO_SOURCE_DIR "/tests/invoiced_notes/nfe_texto/") + QLatin1String(arquivo));
        if (!fixture.open(QIODevice::ReadOnly)) return 1;
        Exec(conn, fixture.readAll().constData());
    }
    // Sends the generated text files to the temporary folder, which is removed at exit.
    Exec(conn, ("UPDATE kaldo_ven.parametros SET pasta_destino_nfe = '" + pasta.path().toStdString() + "' WHERE codigo_empresa = 33").c_str());
    Exec(conn, "SELECT kaldo_pkg_kaldo.set_empresa(33)");
    // The ids and numbers fix the ranges in the expected messages: 40000 has number 4000, 41001 to
    // 41200 have 5001 to 5200, and 42001 to 42200 have 6001 to 6200.
    Nota(conn, 40000, 4000, 500);
    for (int k = 1; k <= 200; ++k) Nota(conn, 41000 + k, 5000 + k, 2);
    for (int k = 1; k <= 200; ++k) NotaAcerto(conn, 42000 + k, 6000 + k);
    Exec(conn, "ANALYZE");

    TDatabase banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.SetHandle(conn);
    // The server's clock holds still inside the transaction: the messages are known.
    banco.StartTransaction();
    vcl::test::ScriptedUi ui;
    ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
    // The message is announced before gerarNFe, which shows it while running. Building the
    // expected text and creating and deleting the form happen inside the measured call, so their
    // cost is part of the figures.
    auto roda = [&](const kaldo::TNronf& n, int count, const QString& faixa) {
        ui.ExpectMessage(mtInformation, Mensagem(faixa, pasta.path()));
        auto* f = CreateForm<kaldo::TF_NFe>(nullptr);
        f->gerarNFe(n, count, QStringLiteral("F"), -1, 0);
        delete f;
    };

    kaldo::TNronf uma{};
    uma[0] = 40000;
    // The round trips are taken from the first run, which also warms up the five timed ones.
    const long long idas0 = DatabaseRoundTrips();
    roda(uma, 1, QStringLiteral("4000-4000"));
    const long long idasNota = DatabaseRoundTrips() - idas0;
    const double msNota = bench::Time([&] { roda(uma, 1, QStringLiteral("4000-4000")); }, 5);

    kaldo::TNronf todas{};
    // Index 0 to 199 gives notes 41001 to 41200. The remaining places stay zero, and the count
    // passed to gerarNFe says how many are in use.
    for (int k = 0; k < 200; ++k) todas[static_cast<size_t>(k)] = 41001 + k;
    roda(todas, 200, QStringLiteral("5001-5200"));   // warm-up
    const long long idas1 = DatabaseRoundTrips();
    const auto t0 = Clock::now();
    roda(todas, 200, QStringLiteral("5001-5200"));
    const double msRun = Ms(t0, Clock::now());
    const long long idasRun = DatabaseRoundTrips() - idas1;

    kaldo::TNronf acertos{};
    for (int k = 0; k < 200; ++k) acertos[static_cast<size_t>(k)] = 42001 + k;
    // Like roda, but with an empty suffix, because the file name for this kind carries no load
    // part.
    auto rodaFE = [&] {
        ui.ExpectMessage(mtInformation, Mensagem(QStringLiteral("6001-6200"), pasta.path(), QString()));
        auto* f = CreateForm<kaldo::TF_NFe>(nullptr);
        f->gerarNFe(acertos, 200, QStringLiteral("FE"), -1, 0);
        delete f;
    };
    rodaFE();   // warm-up
    const long long idas2 = DatabaseRoundTrips();
    const auto t1 = Clock::now();
    rodaFE();
    const double msFE = Ms(t1, Clock::now());
    const long long idasFE = DatabaseRoundTrips() - idas2;
    // Ends the transaction held open for the fixed clock and drops what the runs wrote in it; the
    // seeded rows were inserted before it began.
    banco.Rollback();
    if (!ui.Done()) {
        std::fprintf(stderr, "unexpected dialogs\n");
        return 1;
    }
    // For example, a median of 250 ms prints as 4.00 notes per second.
    std::printf("500-item note: %.0f ms (median of 5), %.2f notes per second, %lld round trips\n", msNota, 1000.0 / msNota, idasNota);
    std::printf("200-note run: %.0f ms, %lld round trips (%.1f per note)\n", msRun, idasRun, idasRun / 200.0);
    std::printf("200-note run of kind FE: %.0f ms, %lld round trips (%.1f per note)\n", msFE, idasFE, idasFE / 200.0);
    PQfinish(conn);
    return 0;
}
