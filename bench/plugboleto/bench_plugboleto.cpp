// The registration of 100 open titles with the boleto-registration service
// (its fake on loopback): one post per title, each reply's id stored in the
// title. Then the look-up, print request and download of each (the 5 s waits
// stubbed) and one batch print. Prints requests, database round trips and
// wall time, in total and per title.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchSupport.h"
#include "boleto/U_PlugBoleto.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/FakePlugBoleto.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {
// Sets both the number of seeded titles, through the generate_series bound, and the divisor of the
// per-title figures, so changing it here is enough.
constexpr int kTitulos = 100;

// Runs one step and prints the growth of the two global counters and the time. 100 requests over
// 100 titles print as 1.00 per title. A vcl Exception is caught, so the step is marked FAILED, its
// figures up to the throw are still printed and the next step runs.
void Mede(const char* nome, const std::function<void()>& f) {
    const long long pedidos0 = TIdHTTP::RequestsSent(), idas0 = DatabaseRoundTrips();
    const auto t0 = Clock::now();
    bool ok = true;
    try {
        f();
    } catch (const Exception& e) {
        ok = false;
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    }
    const double ms = Ms(t0, Clock::now());
    const long long pedidos = TIdHTTP::RequestsSent() - pedidos0, idas = DatabaseRoundTrips() - idas0;
    std::printf("%s of %d titles: %s\n", nome, kTitulos, ok ? "ok" : "FAILED");
    std::printf("  HTTP requests    %9lld      %7.2f per title\n", pedidos, double(pedidos) / kTitulos);
    std::printf("  round trips      %9lld      %7.2f per title\n", idas, double(idas) / kTitulos);
    std::printf("  wall time        %9.0f ms   %7.2f ms per title\n", ms, ms / kTitulos);
}
} // namespace

int main(int argc, char** argv) {
    // Replaces any platform set in the environment, and must run before QApplication reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
    // Replaces the sleep with nothing, so the wall time shows requests and database work and not
    // the waiting.
    SetSleepHandler([](int) {});
    const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    kaldo::test::FakePlugBoleto fake(QStringLiteral("11222333000181"), token, QStringLiteral("11222333000181"));
    // Without the local service there is nothing to measure, so the run ends before a database is
    // touched.
    if (!fake.Start()) return 1;
    const QString chave = QLatin1String(kaldo::kChavePlugBoleto);
    // The settings take their URLs from the fake, and the same token and CNPJ it was built with,
    // so that the two sides agree.
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlApi"), fake.UrlApi());
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlImpressao"), fake.UrlImpressao());
    WriteSetting(chave, QStringLiteral("PlugBoletoCnpjSoftwareHouse"), QStringLiteral("11222333000181"));
    WriteSetting(chave, QStringLiteral("PlugBoletoTokenSoftwareHouse"), token);

    PGconn* conn = kaldo::test::Connect();
    // The text keeps its placeholders in angle brackets. Account 37501 in the next insert ties
    // bank 237 to the titles.
    Exec(conn, "INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, observacao_boleto) VALUES (237, 37501, "
               "'Nota <numero nota>. Pedido <numero pedido>. Cliente <codigo cliente>. Multa de R$ <valor_multa>.')");
    Exec(conn, "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, "
               "tipo_remessa) VALUES (37501, 237, '0012345', '6', 'PM')");
    Exec(conn, "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido) VALUES (37501, 37551)");
    Exec(conn, "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) VALUES (37501, 37801, 37501)");
    // Title g = 1 gets key 200001, number T1, bank number 40001 and value 101; g = 100 gets key
    // 200100 and value 200. The fine of 2 is a percentage, as the query below divides it by 100.
    Exec(conn, ("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, "
                "codigo_cliente, codigo_representante, codigo_banco, sequencial_conta_corrente, valor, multa, "
                "data_emissao, data_vencimento) SELECT 200000 + g, 'T' || g, (40000 + g)::text, 35001, 12, 237, 37501, "
                "100 + g, 2, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00' FROM generate_series(1, " +
                std::to_string(kTitulos) + ") g").c_str());
    // Links all the seeded titles to the one invoice and order 37501. Keys above 200000 mark the
    // seeded range, here and in the query below.
    Exec(conn, "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
               "sequencial_pedido) SELECT sequencial_titulo_receber, 37501, 37501 FROM kaldo_fin.titulo_receber "
               "WHERE sequencial_titulo_receber > 200000");
    {
        // The inner block destroys the queries, ui and banco before conn is closed after it. The
        // queries find banco through the shared name Data_Base.
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
        TQuery titulos;
        titulos.SetDatabaseName(QStringLiteral("Data_Base"));
        // valor_multa turns the percentage into money: 101 * 2 / 100 gives 2.02 for title 200001.
        // The constants stand in for columns of discount, protest days and print type, and ORDER
        // BY 1 sorts by the title key.
        titulos.SQL().SetText(QStringLiteral(
            "SELECT sequencial_titulo_receber, numero_titulo_banco, numero_titulo, valor, data_emissao, data_vencimento, "
            "sequencial_conta_corrente seq_conta_corrente_default, codigo_banco, 0 desconto_abatimento, "
            "ROUND(valor * multa / 100, 2) valor_multa, 5 dias_protesto, id_integracao_plugboleto, "
            "1 tipo_impressao_plugboleto FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber > 200000 ORDER BY 1"));
        // Handed over unopened, unlike titulos, which is open before registration starts.
        TQuery observacao;
        observacao.SetDatabaseName(QStringLiteral("Data_Base"));
        observacao.SQL().SetText(QStringLiteral("SELECT observacao_boleto FROM kaldo_fin.banco WHERE codigo_banco = 237"));
        titulos.Open();
        Mede("registration", [&] { kaldo::RegistraBoletosPlugBoleto(&titulos, &observacao, nullptr); });
        // Runs the SELECT again, so that id_integracao_plugboleto holds what registration has just
        // stored; the look-up works on these rows. It sits between the measured steps, so its
        // round trip is not counted.
        titulos.Close();
        titulos.Open();
        Mede("look-up, download and store", [&] {
            kaldo::ConsultaBoletoPlugBoleto(&titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                            QStringLiteral("Benchmark"));
        });
        // Works on the same open result as the look-up, without a new SELECT.
        Mede("batch print", [&] { kaldo::ImprimeBoletosPlugBoleto(&titulos, QStringLiteral("Guardar"), QString(), nullptr); });
    }
    PQfinish(conn);
    fake.Stop();
    // The settings file lies in pasta, which is deleted when main returns, so the name is cleared
    // first.
    SetSettingsFileName({});
    return 0;
}
