// The payment-modality screen: creating it (thirteen bank pages) and showing
// a stored Banrisul payment for change (the bank's four look-up lists
// reopened): median wall time and database round trips. Runs headless with
// the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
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

constexpr int kRounds = 7;

// Seeds one open title of a Banrisul supplier with one stored payment, plus what the screens need
// around it. Rows under keys that a database may already hold, such as currency 1 or bank 41, use
// ON CONFLICT DO NOTHING and keep the existing row. Those under 61771 are plain inserts, so a
// second run on the same database would fail on any key it repeats.
void Linhas(PGconn* c) {
    // The configuration is deleted first so that exactly one row remains. The title falls due ten
    // days after the current date with nothing paid, so it is open and not overdue whatever day
    // the benchmark runs. Its payment has bank 41 and modality '01', which is one of the codes
    // listed for that bank under 'M'.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, aprovacao_pagamento) VALUES (1, 1);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61771);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (61771, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (61771, 1);"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (1, '2000-01-01', 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61771, 'DUP', 'Duplicata');"
            "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (61771, upper(session_user));"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, codigo_banco) VALUES"
            " (61771, 'Fornecedor da bancada', 'Bancada', 'A', 41);"
            "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (41, 'Banrisul') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao) VALUES"
            " ('M', 41, '01', 'Crédito em Conta Corrente'), ('M', 41, '45', 'Transferências via PIX'),"
            " ('F', 41, '20', 'Fornecedores'), ('C', 41, '001', 'Fornecedores'), ('T', 41, '00005', 'Crédito')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_fornecedor, origem, valor, codigo_indice, data_emissao,"
            " data_vencimento_original, data_vencimento, valor_pago, situacao_aprovacao, usuario_criacao)"
            " VALUES (6177001, 'B1', 61771, 61771, 61771, 61771, 'D', 100, 1, CURRENT_DATE, CURRENT_DATE + 10,"
            " CURRENT_DATE + 10, 0, 'N', upper(session_user));"
            "INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
            " codigo_banco_modalidade, modalidade_pagamento, valor) VALUES (6177001, 6177001, 41, '01', 100)");
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication exists, since the platform is chosen in its constructor; a value
    // already in the environment wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    // Run on the library's connection and not on raw: the screens query through that session, so
    // the company has to be chosen there.
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(61771)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_modalidade_pagamento", falhou);

    TF_Titulo_Pagar* titulos = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = titulos;
    TQuery* q = titulos->Q_TituloPagar;
    // The query is closed, given its parameters and opened again, because new parameter values
    // take effect only when it is executed anew. Chave is the title seeded by Linhas, and the
    // three status flags are all set to 'S'.
    q->Close();
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
    q->ParamByName(QStringLiteral("Chave")).SetAsFloat(6177001);
    for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    // main does not create this form but picks it up from its global, so the line has to stay
    // after the creation of the titles screen.
    TF_Titulo_Pagar_Detalhe* dados = F_Titulo_Pagar_Detalhe;
    // Comes before the rounds because Q_Titulo_Modalidade, the query opened for the stored
    // payment, is what each round passes to AlteraRegistro.
    dados->AbreModalidades();

    bench::Medida criar, mostrar;
    QString pagina;
    // Every round creates and frees its own screen. Reusing one would measure a second show, with
    // the lists already open, instead of a first.
    for (int i = 0; i < kRounds && !falhou; ++i) {
        TF_Titulo_Pagar_Detalhe_Modalidade* tela = nullptr;
        bench::Mede(criar, [&] { tela = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(Application); });
        F_Titulo_Pagar_Detalhe_Modalidade = tela;
        // The answer to the modal screen has to be registered before AlteraRegistro shows it, as
        // nobody is there to close it. The handler cancels the edit before closing, so the stored
        // payment stays the same for the next round. Its own short run counts in the time of the
        // show.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // With no active page the name stays empty, which the check after the loop then
            // reports as the wrong page.
            pagina = f.PageControl1->ActivePage() ? f.PageControl1->ActivePage()->Name() : QString();
            f.MainTable->Cancel();
            f.Close();
        });
        bench::Mede(mostrar, [&] { tela->AlteraRegistro(dados->Q_Titulo_Modalidade); });
        tela->Free();
    }
    // The page name shows that the payment really led to the bank's own page. Without this check a
    // screen that opened elsewhere, and reopened fewer lists, would pass as a fast one.
    if (falhou || pagina != QLatin1String("tabBanrisul")) {
        std::fprintf(stderr, "bench_modalidade_pagamento: shown on page '%s'\n", pagina.toUtf8().constData());
        return 1;
    }
    std::printf("payment-modality screen, %d rounds\n", kRounds);
    std::printf("  creation (13 bank pages):           median %.1f ms, %lld round trips\n", criar.Mediana(), criar.viagens);
    std::printf("  first show of a Banrisul payment:   median %.1f ms, %lld round trips\n", mostrar.Mediana(), mostrar.viagens);
    // The screen is freed while the connection is still open, and its global is cleared so that it
    // does not point at a freed form. Only then is the handle taken from the library and the
    // connection closed.
    titulos->Free();
    F_Titulo_Pagar = nullptr;
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
