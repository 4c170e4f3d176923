// The payment receipts of the payable titles browse in layout F for 200
// selected titles of 50 payees (four each, two open and two settled, two
// payments a title): a receipt for each payee's open and settled titles, each
// with its payment lines and its copy; median wall time of the command up to
// the laid-out report, its pages and database round trips. Runs headless
// with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "forms/base/U_Preview.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

constexpr int kTitulos = 200;
constexpr int kFavorecidos = 50;
constexpr int kRounds = 5;

void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, aprovacao_pagamento, recibo_titulo_pagar, imprime_recibo_pagar)"
            " VALUES (1, 0, 1, 'LAYOUT_F');"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61570);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, cidade, uf, cgc, tipo_pessoa)"
            " VALUES (61570, 'Bancada Pagadora', 1, 'Sinop', 'MT', '12345678000195', 'J');"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (61570, 1);"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (1, '2000-01-01', 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61570, 'DUP', 'Duplicata');"
            "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (61570, upper(session_user));"
            "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (61570, 'Pagamento', 'B', 1);"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, cidade, uf, cgc, tipo_pessoa)"
            " SELECT 615700 + g, 'Favorecido ' || g, 'Fav' || g, 'A', 'Sorriso', 'MT', '11222333000181', 'J'"
            " FROM generate_series(1, 50) g;"
            "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_fornecedor, origem, valor, codigo_indice, data_emissao, data_vencimento_original,"
            " data_vencimento, valor_pago, situacao_aprovacao, usuario_criacao, observacao, data_baixa)"
            " SELECT 61570000 + g, 'R' || g, 61570, 61570, 61570, 615700 + 1 + (g - 1) % 50, 'D', 100 + g, 1, CURRENT_DATE - 10,"
            " CURRENT_DATE - 1, CURRENT_DATE - 1, 0, 'N', upper(session_user), 'Serviço ' || g,"
            " CASE WHEN g > 100 THEN CURRENT_DATE - 1 END FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor, juros,"
            " desconto) SELECT 61570000 + g * 2 + k, 61570000 + g, 61570, CURRENT_DATE - 1 - k, 40 + k, 0, 0"
            " FROM generate_series(1, 200) g, generate_series(0, 1) k");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(61570)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_recibos_pagar", falhou);

    TF_Titulo_Pagar* f = CreateForm<TF_Titulo_Pagar>(Application);
    TQuery* q = f->Q_TituloPagar;
    q->Close();
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(61570);
    q->ParamByName(QStringLiteral("Chave")).SetAsFloat(0);
    for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) f->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    q->Last();
    const int selecionados = f->DBGrid1->SelectedRows()->Count();

    bench::Medida recibos;
    int paginas = 0, linhas = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
            // The preview laid the report out as it opened.
            TReport* r = F_Titulo_Pagar_DataPagamento->Relatorio(QStringLiteral("LAYOUT_F"));
            paginas = r->Document().PageCount();
            linhas = F_Titulo_Pagar_DataPagamento->Q_Recibo->RecordCount();
            p.Close();
        });
        bench::Mede(recibos, [&] { f->B_ReciboClick(nullptr); });
    }
    // A payee's settled and open titles give a receipt row each; a receipt
    // whose payment lines run long takes a second page.
    const int esperadas = kFavorecidos * 2;
    if (falhou || selecionados != kTitulos || linhas != esperadas || paginas < linhas) {
        std::fprintf(stderr, "bench_recibos_pagar: %d titles selected, %d receipt rows (%d expected), %d pages\n", selecionados, linhas,
                     esperadas, paginas);
        return 1;
    }
    std::printf("payment receipts, layout F: %d titles of %d payees, %d receipt rows, %d rounds\n", kTitulos, kFavorecidos, linhas,
                kRounds);
    std::printf("  run: median %.1f ms, %d pages, %lld round trips\n", recibos.Mediana(), paginas, recibos.viagens);
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
