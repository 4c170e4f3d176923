// A send of 20 notes from the centre's Romaneio tab, each with one open
// collection title on an account of remittance type "PM": the batch to the
// fake document server, then every title registered, fetched and printed
// through the boleto-registration service's fake (its 5 s and 6 s waits
// stubbed). Prints HTTP requests, database round trips and wall time of the
// whole send and of the boleto step. Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "boleto/U_PlugBoleto.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"
#include "tests/edoc/NFeFixture.h"
#include "tests/support/FakePlugBoleto.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Sends a batch of notes through the document form against two local fakes, one for the documents
// and one for the boletos. The test points the boleto settings at its fake, seeds one title per
// note and prepares the form by hand, then measures a single click on the send button. Assertions
// between measuring and printing make sure that a partial send yields no figures. The boleto step
// is then repeated alone on the same notes.
constexpr int kNotas = 20;

// Adds nothing to the fixture; the class gives the benchmark a suite name of its own, by which it
// can be filtered.
class BenchEnvioPlugBoleto : public NFeTest {};

TEST_F(BenchEnvioPlugBoleto, SendOf20NotesWithPMTitles) {
    // The fake and the settings below must receive the same token and company number, since the
    // client sends what it reads from the settings.
    const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    FakePlugBoleto servico(QStringLiteral("11222333000181"), token, QStringLiteral("11222333000181"));
    ASSERT_TRUE(servico.Start());
    const QString chave = QLatin1String(kChavePlugBoleto);
    // The addresses are asked of the fake after it has started.
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlApi"), servico.UrlApi());
    WriteSetting(chave, QStringLiteral("PlugBoletoUrlImpressao"), servico.UrlImpressao());
    WriteSetting(chave, QStringLiteral("PlugBoletoCnpjSoftwareHouse"), QStringLiteral("11222333000181"));
    WriteSetting(chave, QStringLiteral("PlugBoletoTokenSoftwareHouse"), token);
    // Waits return at once, so the times show work and not pauses. The handler is global and is
    // taken out again at the end.
    SetSleepHandler([](int) {});

    Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 31001");
    Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (31001, 1)");
    // Deleting before inserting lets the seed work on a database that already holds these keys.
    Exec("DELETE FROM kaldo_fin.banco WHERE codigo_banco = 31601; DELETE FROM kaldo_fin.conta_corrente WHERE "
         "sequencial_conta_corrente = 31601; DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31601; "
         "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 31601");
    Exec("INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (31601, 'Banco', 31601)");
    // The remittance type sits on the account, and the title reaches it through its bank: both
    // rows use key 31601 and point at each other.
    Exec("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, tipo_remessa) "
         "VALUES (31601, 31601, '0012345', '6', 'PM')");
    Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (31601, 'CO')");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj) VALUES (31601, 'Cliente', '12.345.678/0001-95')");
    for (int i = 1; i <= kNotas; ++i) {
        // All keys follow from i: for i = 20 the note, its order and its invoice are 31120, the
        // title is 600020, its bank number 70020 and its value 120.
        const std::string n = std::to_string(31100 + i), t = std::to_string(600000 + i);
        Nota(31100 + i, 31100 + i);
        Item(500000 + i, 31100 + i, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, sequencial_romaneio, "
             "codigo_empresa, sequencial_pedido) VALUES (" + n + ", " + n + ", " + n + ", 31001, 1, " + n + ")");
        // The link row goes before the title it refers to.
        Exec("DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = " + t +
             "; DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = " + t);
        Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_empresa, "
             "codigo_cliente, codigo_banco, id_especie_cobranca, valor, multa, data_emissao, data_vencimento, "
             "sequencial_nota_saida) VALUES (" + t + ", 'T" + t + "', '" + std::to_string(70000 + i) + "', 1, 31601, 31601, "
             "31601, " + std::to_string(100 + i) + ", 2, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00', " +
             n + ")");
        // The title is tied to its note twice, by its own column above and by this link row.
        Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (" +
             t + ", " + n + ")");
    }
    Exec("ANALYZE");
    Lista(14, 31001);
    TF_eDoc* f = Form();
    // Leaves the Romaneio tab as the one visible page, so the send starts from the load list and
    // not from another tab.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio->Open();
    // Must fill the server address; the assertion below stops the test here rather than in the
    // middle of a send.
    f->configurarParametrosEDoc(Variant());
    ASSERT_FALSE(f->ServerURL.isEmpty());
    f->carregarModosEmissaoNFe();
    f->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    // Shown, as when it sends: the service's client focuses the log.
    f->OnShow = nullptr;
    f->SetVisible(true);

    // Both counters are cumulative, so starting values are kept and subtracted after the send.
    const long long pedidos0 = TIdHTTP::RequestsSent(), idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    f->btnEnviaClick(nullptr);
    // Time and counts are taken before the checks below, which run queries of their own.
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long pedidos = TIdHTTP::RequestsSent() - pedidos0, idas = DatabaseRoundTrips() - idas0;
    // Every note must have reached state 'A'. Sql1 gives text, hence the comparison with the
    // number as a string.
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'A'"), std::to_string(kNotas));
    ASSERT_EQ(servico.Registrados().size(), kNotas) << f->RichProgresso->Lines()->Text().toStdString();
    // The seeded titles start at 600001, so the bound takes in all twenty. On a mismatch the
    // form's log is printed with the failure.
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber > 600000"),
              std::to_string(kNotas)) << f->RichProgresso->Lines()->Text().toStdString();
    // Dividing by a double keeps the fraction: 50 trips over 20 notes print as 2.5. The figures in
    // brackets are counted by the two fakes, the total by the HTTP client.
    std::printf("%d-note send with \"PM\" titles: %.0f ms, %lld round trips (%.1f per note), %lld HTTP requests "
                "(%d to the document server, %d to the boleto service)\n",
                kNotas, ms, idas, idas / double(kNotas), pedidos, fake.RequestCount(),
                static_cast<int>(servico.Requests().size()));

    // The boleto step alone, again on the same notes (a re-send posts them again).
    const long long pedidos1 = TIdHTTP::RequestsSent(), idas1 = DatabaseRoundTrips();
    // New starting values were taken just above, so the second line does not include the first
    // send or its checks.
    const auto t1 = bench::Clock::now();
    f->IncluirBoletosPlugBoleto();
    const double ms1 = bench::Ms(t1, bench::Clock::now());
    std::printf("  boleto step alone: %.0f ms, %lld round trips, %lld HTTP requests\n", ms1, DatabaseRoundTrips() - idas1,
                TIdHTTP::RequestsSent() - pedidos1);
    // Removes the stub so that later tests in the same process do not inherit it.
    SetSleepHandler({});
    servico.Stop();
}

} // namespace
