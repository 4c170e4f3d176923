// The boleto generation form's laser print of 200 open titles of 20 notes
// (list 9): each title numbered and committed, its slip filled and handed to
// the printer (the scripted UI takes the jobs without sending them). Prints
// the wall time and the database round trips, in total and per title.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchSupport.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <cstdio>
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {
constexpr int kNotas = 20;
constexpr int kTitulos = 200;
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PGconn* conn = kaldo::test::Connect();
    Exec(conn, "INSERT INTO kaldo.config_kaldo (codigo_pais_empresa) VALUES (1058)");
    Exec(conn, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, "
               "uf) VALUES (1, 'Frigorífico Kaldo Ltda', '11.222.333/0001-81', 'Rodovia BR 101', '1000', 'Distrito', "
               "'89010000', 'Blumenau', 'SC')");
    Exec(conn, "INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cep (cep, cidade, uf) VALUES ('01001000', 'São Paulo', 'SP')");
    Exec(conn, "INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto, "
               "observacao_boleto) VALUES (341, 35001, 'C', 'Nota <numero nota>. Pedido <numero pedido>. Multa de "
               "<percentual multa>%.')");
    Exec(conn, "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, "
               "codigo_agencia, numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto) VALUES "
               "(35001, 341, 1, '0057', '12345', '7', 'Frigorífico Kaldo', '123456', '7', 35000)");
    Exec(conn, "INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, "
               "dias_protesto) VALUES (341, '109', '109', 'DM', 5)");
    Exec(conn, "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, carteira, multa, "
               "percentual_mora_diaria) VALUES (35001, 'CO', '109', 2, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj, tipo_pessoa, endereco, numero, "
               "bairro, cep) VALUES (35001, 'Açougue Bom Corte Ltda', '12.345.678/0001-95', 'J', 'Rua das Flores', "
               "'10', 'Centro', '01001000')");
    const std::string n = std::to_string(kNotas), t = std::to_string(kTitulos);
    Exec(conn, ("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_representante) "
                "SELECT 35000 + g, 36000 + g, 12 FROM generate_series(1, " + n + ") g").c_str());
    Exec(conn, ("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                "codigo_empresa) SELECT 35000 + g, 37000 + g, 35000 + g, 1 FROM generate_series(1, " + n + ") g")
                   .c_str());
    Exec(conn, ("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, "
                "codigo_empresa, empresa_local, codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, "
                "data_vencimento, valor, desconto, mora_diaria, multa) SELECT 100000 + g, 'T' || g, 1, 1, 1, 35001, "
                "341, 35001, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00', 100 + g, 2, 0.5, 2 "
                "FROM generate_series(1, " + t + ") g").c_str());
    Exec(conn, ("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                "sequencial_nota_saida, sequencial_pedido) SELECT 100000 + g, 35001 + (g - 1) % " + n +
                ", 35001 + (g - 1) % " + n + " FROM generate_series(1, " + t + ") g").c_str());
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
        for (int i = 1; i <= kNotas; ++i) kaldo::InsereClausulaIn(9, 35000 + i);
        ui.sendPrintJobs = false;
        auto* f = new kaldo::TF_eDocImpressaoBoleto(nullptr);
        kaldo::F_eDocImpressaoBoleto = f;
        f->Imprimir = 1;
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        bool ok = true;
        try {
            f->B_ImpressaoLaserClick(nullptr);
        } catch (const Exception& e) {
            ok = false;
            std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        }
        const double ms = Ms(t0, Clock::now());
        const long long idas = DatabaseRoundTrips() - idas0;
        delete f;
        std::printf("laser print of %d titles (%d notes): %s, %zu print jobs\n", kTitulos, kNotas, ok ? "ok" : "FAILED",
                    ui.printJobs.size());
        std::printf("  wall time        %9.0f ms   %7.2f ms per title\n", ms, ms / kTitulos);
        std::printf("  round trips      %9lld      %7.2f per title\n", idas, double(idas) / kTitulos);
    }
    PQfinish(conn);
    return 0;
}
