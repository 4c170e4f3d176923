// The reclassification webhook of a load list with 100 orders of 5 items,
// each item's batch of its own product (500 lines in the document), posted
// to the webhooks fake on loopback: wall time (median of 5 after a warm-up),
// database round trips and HTTP requests per post, and the document's size.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "integrations/Webhooks.API.Reclassificacao.h"
#include "core/U_SegredosInstalacao.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "bench/BenchSupport.h"
#include "tests/support/FakeWebhooks.h"
#include "tests/support/TestDatabase.h"
#include "platform/sys/Settings.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kaldo::test::FakeWebhooks fake("bench", "bench-senha");
    // The login's password is the installation's, in a settings file of the run.
    QTemporaryDir ajustes;
    vcl::SetSettingsFileName(ajustes.filePath(QStringLiteral("kaldo.ini")));
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api1"), QStringLiteral("bench-senha"));
    if (!fake.Start()) return 1;
    PGconn* raw = kaldo::test::Connect();
    const std::string url = fake.BaseUrl().toStdString();
    bench::Exec(raw, ("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) "
                      "VALUES (1, 'VerantisWebhooks', '" + url + "', 'bench');"
                      "INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
                      "VALUES (1, 'Reclassificacao', 'webhooks/reclassificacao');")
                         .c_str());
    bench::Exec(raw, "INSERT INTO kaldo_fis.tipo_item_efd VALUES (1);"
                     "INSERT INTO kaldo_mat.material (codigo_material, id_tipo_item_efd) VALUES (1, 1), (2, NULL);"
                     "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto) "
                     "SELECT g, CASE WHEN g = 1 THEN 1 ELSE 2 END, concat('P', g) FROM generate_series(1, 501) g;"
                     "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, "
                     "data_emissao) SELECT g, 900, 1, LOCALTIMESTAMP(0) - g * interval '1 hour' "
                     "FROM generate_series(1, 100) g;"
                     "INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (1, 1);"
                     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                     "seq_conta_corrente_entrada) SELECT g, (g - 1) / 5 + 1, 1 FROM generate_series(1, 500) g;"
                     "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, peso, "
                     "codigo_almoxarifado) SELECT g, g + 1, 10 + g / 4.0, 1 FROM generate_series(1, 500) g;");
    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName("Data_Base");
    db.SetHandle(conn);

    std::vector<double> ms;
    std::vector<long long> idas, http;
    QString resultado;
    for (int i = 0; i < 6; ++i) {
        const long long r0 = DatabaseRoundTrips(), h0 = TIdHTTP::RequestsSent();
        const auto t0 = bench::Clock::now();
        TReclassificacao r;
        resultado = r.Post_Reclassificacao("900", "I", "FAT", "N");
        const double t = bench::Ms(t0, bench::Clock::now());
        if (i == 0) continue;   // warm-up
        ms.push_back(t);
        idas.push_back(DatabaseRoundTrips() - r0);
        http.push_back(TIdHTTP::RequestsSent() - h0);
    }
    const QString doc = fake.Documentos().last();
    std::printf("reclassificacao FAT, 500 linhas: resultado %s; %.1f ms (mediana de 5); %lld idas ao banco; "
                "%lld requisicoes HTTP; documento %lld bytes; %lld posts recebidos\n",
                resultado.toUtf8().constData(), bench::Median(ms), idas.back(), http.back(),
                static_cast<long long>(doc.toUtf8().size()), static_cast<long long>(fake.Documentos().size()));
    db.Close();
    PQfinish(conn);
    PQfinish(raw);
    return resultado == QLatin1String("OK") ? 0 : 1;
}
