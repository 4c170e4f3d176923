// The Gaspol transit guide of one printed stand-alone note of 200 products:
// the screen's show, then its print click (report query, page, job, layout
// of 17 pages, ESC/P bytes to a discarding sink). Prints the wall time and the
// database round trips of the click.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchSupport.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/Buttons.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
    size_t bytes = 0;
    SetPrinterByteSink([&bytes](const TPrinterTarget&, const QByteArray& b, const QString&, int) { bytes += b.size(); });
    PGconn* conn = kaldo::test::Connect();
    Exec(conn, "DELETE FROM kaldo.config_kaldo");
    Exec(conn, "INSERT INTO kaldo.config_kaldo (imprime_guia_transito) VALUES ('ex_impressaoGuiaTransitoGaspol')");
    Exec(conn, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif) VALUES (918, 'Planta', 'Araguaína', 'TO', '2218')");
    Exec(conn, "INSERT INTO kaldo_ven.parametros (codigo_empresa, informar_numero_sif) VALUES (918, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cidade, uf) VALUES (91801, 'Cliente', 'Palmas', 'TO')");
    Exec(conn, "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao) "
               "VALUES (91801, 1, 918, 91801, 'I')");
    Exec(conn, "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_certificado, especie_volume) "
               "SELECT 91800 + g, 'B' || g, 'CORTE ' || lpad(g::text, 3, '0'), 'CAIXA' FROM generate_series(1, 200) g");
    Exec(conn, "INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, "
               "codigo_unidade_medida, quantidade, peso) SELECT 91800 + g, 91801, 'B' || g, 'KG', g, g * 10 FROM generate_series(1, 200) g");
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
        auto* f = new kaldo::TF_Rel_Nota_Avulsa_Certificado_Inspecao(nullptr);
        kaldo::F_Rel_Nota_Avulsa_Certificado_Inspecao = f;
        kaldo::TNotaAvulsaAtual nota;
        nota.SequencialNotaSaida = 91801;
        nota.NotaSaida = 1;
        nota.CodigoEmpresa = 918;
        f->DefineNotaAtual(nota);
        f->FormShow(nullptr);
        f->rgTipoDocumento->SetItemIndex(0);
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        bool ok = true;
        try {
            f->B_VisualizaClick(f->B_Imprime);
        } catch (const Exception& e) {
            ok = false;
            std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        }
        const double ms = Ms(t0, Clock::now());
        const long long idas = DatabaseRoundTrips() - idas0;
        const size_t paginas = f->RDprint1->Trabalho().Paginas.size();
        delete f;
        std::printf("Gaspol guide of 200 products: %s, %zu pages, %zu bytes sent\n", ok ? "ok" : "FAILED", paginas, bytes);
        std::printf("  wall time        %9.1f ms\n", ms);
        std::printf("  round trips      %9lld\n", idas);
    }
    PQfinish(conn);
    SetPrinterByteSink({});
    SetSettingsFileName({});
    return 0;
}
