// The traceability export of a loading of 50 orders with 40 boxes each (one
// invoice per order, each order's boxes from a boning of its own with one
// slaughtered quarter behind it), stored and sent order by order to the fake
// library: wall time (median of 5 after a warm-up), database round trips per
// export and the documents' size. Each order opens its "SafeTrace" session;
// the phases (building, storing, sending) and one connection and one library
// call alone are timed too.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "integrations/U_IntegracaoSafeTrace.h"
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"
#include "platform/db/db.h"
#include "platform/sys/DynLib.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    // If the fake library can't be copied, the run ends with exit code 1 before a database
    // connection is opened. The copy also gives it the name DLLSafeTrace.so inside the temporary
    // folder, which becomes the host folder next.
    if (!QFile::copy(QString::fromUtf8(KALDO_FAKE_SAFETRACE), pasta.filePath("DLLSafeTrace.so"))) return 1;
    SetHostFolder(pasta.path());
    const QString log = pasta.filePath("chamadas.log");
    // Set before the first export or library call below. The size of the file at this path is
    // printed at the end.
    qputenv("KALDO_SAFETRACE_LOG", QFile::encodeName(log));
    // The service's password is the installation's, in a settings file of the run.
    vcl::SetSettingsFileName(pasta.filePath("kaldo.ini"));
    // Written after the settings file name is set, so the password lands in the temporary folder
    // and is removed with it. The same "p" is passed by hand to the direct calls further down.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaSafeTrace), QStringLiteral("Empresa1"), QStringLiteral("p"));
    PGconn* raw = kaldo::test::Connect();
    // Rows are tied together by number. Item g belongs to order (g - 1) / 40 + 1 and product (g -
    // 1) % 40 + 1, in integer division: item 41 is order 2, product 1; item 2000 is order 50,
    // product 40. Its box is lot 300000 + g, whose id_tabela_pcp is the order's number. From there
    // the chain runs over ordem_producao and pesagem_desossa to lot 200000 + order, then to
    // quarteio, registro_abate and carcaca_pesagem. The two offsets keep boxes and quarters apart
    // in lote_entrada. Changing 40 or 50 means changing the dependent series too.
    bench::Exec(raw,
                "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cnpj, sif, uf, cidade) "
                "VALUES (1, 'Frigorífico', '02.345.678/0001-90', '1234', 'MT', 'Cuiabá');"
                "INSERT INTO kaldo_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, "
                "usuario_safe_trace, destinatario_safe_trace) "
                "VALUES (1, 1, 'https://st.example/ws', 'u', 'rastreio@frigorifico.example');"
                "INSERT INTO kaldo_fin.cliente (codigo_cliente, cgc, ativo_safe_trace) VALUES (1, '01.234.567/0001-89', 1);"
                "INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, codigo_barra) "
                "SELECT g, concat('Corte bovino ', g), 7891000000000 + g FROM generate_series(1, 40) g;"
                "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente) "
                "SELECT g, 900, 1, 1 FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) "
                "SELECT g, g, 1000 + g FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                "SELECT g, (g - 1) / 40 + 1, (g - 1) % 40 + 1 FROM generate_series(1, 2000) g;"
                "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, id_item_pedido_lote, peso) "
                "SELECT g, 100000 + g, 20 + g / 8.0 FROM generate_series(1, 2000) g;"
                "INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, id_tabela_pcp, numero_caixa, "
                "data_producao, data_abate, codigo_sif, id_pallet_expedicao) SELECT 300000 + g, 100000 + g, (g - 1) / 40 + 1, "
                "concat('CX', g), "
                "'2026-12-01 08:00:00', '2026-11-30', '1234', g / 20 FROM generate_series(1, 2000) g;"
                "INSERT INTO kaldo_pcp.tabela_pcp (id_tabela_pcp) SELECT g FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) SELECT g, g FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, "
                "data_movimento) SELECT g, g, 200000 + g, '2026-12-01 07:00:00' FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, codigo_sif) "
                "SELECT 200000 + g, '1234' FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) "
                "SELECT g, 200000 + g, g, '1' FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, "
                "qtde_dentes, id_ordem_compra_gado, codigo_empresa) SELECT g, 1, g, 'M', 4, 1, 1 FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pec.lote_abate (id_lote_abate, data) VALUES (1, '2026-11-30 05:00:00');"
                "INSERT INTO kaldo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) "
                "SELECT g, g, 140 + g, 139 + g FROM generate_series(1, 50) g;"
                "INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, sequencial_propriedade) VALUES (1, 1);"
                "INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, numero_car, nirf) "
                "VALUES (1, 'Fazenda', 'MT-1', '1');");
    // A second connection, handed to db; raw stays apart for the seed and the final count.
    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName("Data_Base");
    db.SetHandle(conn);

    std::vector<double> ms;
    long long idas = 0;
    // Six passes with the first dropped leave five times, so the median is the third in order of
    // size.
    for (int i = 0; i < 6; ++i) {
        // Each pass starts without a log, so the size printed at the end leaves out the first five
        // passes.
        QFile::remove(log);
        const long long r0 = DatabaseRoundTrips();
        const auto t0 = bench::Clock::now();
        QString xml;
        // 900 is the loading that the seed gives to all 50 orders, so one call exports the lot.
        EnviaRomaneioSafeTrace(xml, true, 900, 1);
        const double t = bench::Ms(t0, bench::Clock::now());
        if (i == 0) continue;   // warm-up (the first run inserts the rows, later ones update them)
        ms.push_back(t);
        // Overwritten on each pass: the figure printed is that of the last one, which updates
        // existing rows, and not a median.
        idas = DatabaseRoundTrips() - r0;
    }
    // The phases, each over the 50 orders: building, storing, sending.
    double gera = 0, grava = 0, envia = 0;
    // The orders were already stored by the passes above, so the storing phase is timed on
    // existing rows. The three sums are totals over the 50 orders and are printed undivided.
    for (int p = 1; p <= 50; ++p) {
        auto t0 = bench::Clock::now();
        const romaneio objeto = GeraDadosSafeTrace(p, 900);
        auto t1 = bench::Clock::now();
        GravaXMLSafeTrace(objeto, 900);
        auto t2 = bench::Clock::now();
        // The send is given the order and loading numbers and not objeto, so it comes after the
        // storing of the same order. Address, user and password repeat the values seeded above.
        EnviaXMLSafeTrace("https://st.example/ws", "u", "p", p, 900);
        auto t3 = bench::Clock::now();
        gera += bench::Ms(t0, t1);
        grava += bench::Ms(t1, t2);
        envia += bench::Ms(t2, t3);
    }
    double conecta = 0, biblioteca = 0;
    for (int i = 0; i < 20; ++i) {
        // The inner braces destroy the session before t1 is read, so the connection time covers
        // opening and releasing it.
        auto t0 = bench::Clock::now();
        { auto s = db.ConnectAsSame(false, "Medida"); }
        auto t1 = bench::Clock::now();
        // A minimal document in place of an order with 40 boxes, so the time is close to the bare
        // cost of a library call.
        ChamaDLLSafeTrace("u", "<pedido/>", "u", "p");
        auto t2 = bench::Clock::now();
        conecta += bench::Ms(t0, t1);
        biblioteca += bench::Ms(t1, t2);
    }
    std::printf("por vez: conexao %.1f ms, biblioteca %.1f ms\n", conecta / 20, biblioteca / 20);
    std::printf("fases (50 pedidos): dados %.1f ms, gravacao %.1f ms, envio %.1f ms\n", gera, grava, envia);
    PGresult* r = PQexec(raw, "SELECT count(*), sum(length(xml_remessa)) FROM kaldo_ven.safetrace_pedido");
    // The two %s arguments point into r, so the result is cleared after this print.
    std::printf("safetrace, 50 pedidos x 40 caixas: %.1f ms (mediana de 5); %lld idas ao banco (%.1f por pedido, "
                "50 sessoes SafeTrace); %s documentos, %s bytes; registro da biblioteca %lld bytes\n",
                bench::Median(ms), idas, idas / 50.0, PQgetvalue(r, 0, 0), PQgetvalue(r, 0, 1),
                static_cast<long long>(QFileInfo(log).size()));
    PQclear(r);
    // db is closed while the connection it was given still exists; PQfinish then frees that
    // connection.
    db.Close();
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
