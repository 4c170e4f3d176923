// The titles of a freight note whose carrier has a plan of 12 instalments:
// each title numbered, written, distributed over the note's 4 cost lines and
// the first approved, in one transaction. 5 rounds after a warm-up, median
// wall time and database round trips, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

// The seeding text spells the 12 out, both in the series and in 100.0 / 12, so a change here has
// to be made there too.
constexpr int kParcelas = 12;
// Measured rounds only; the loop in main makes one pass more for the warm-up.
constexpr int kRounds = 5;

// Seeds a freight note and the path from it to the plan: the note names supplier 940201, the
// supplier shares entity 940201 with the carrier, and the carrier names rule set 9402, which holds
// the 12 instalments due after 30, 60 and so on up to 360 days. The note's 1200.01 is the sum of
// its four cost lines of 300.0025. A twelfth of it is 100.00083..., not a whole number of cents,
// so the division into titles involves rounding.
void Linhas(PGconn* c) {
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_nota_entrada_unificada) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);"
        "UPDATE kaldo.config_kaldo SET ativa_nota_entrada_unificada = 1, utiliza_fechamento_fin_frete = 1, data_sistema_custo_ne = NULL;"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES (9402, 'Bancada Fretes', '94020000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9402);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9402, 0);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) VALUES (9402, 0, 2, 'EN');"
        "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');"
        "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (9402, 'FRT', 'Frete');"
        "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (9402, upper(session_user));"
        "INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, complemento_titulo) VALUES (9402, 9402, 1);"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) VALUES (940201, 1, 'Transportadora', '94020100000100', 'F');"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES "
        "(940201, 940201, 'Transportadora', '94020100000100', 'SP', 'A');"
        "INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras,"
        " criterio_aprovacao_parcelas) VALUES (940201, 'Transportadora', 940201, 9402, 'S');"
        "INSERT INTO kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual,"
        " dias_vencimento) SELECT 940200 + g, 9402, g, 100.0 / 12, 30 * g FROM generate_series(1, 12) g;"
        "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9455, '55', 'NF-e');"
        "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, devolucao, frete,"
        " sequencial_especie_titulo) VALUES (9402, 'Frete', 9455, 0, 1, 9402);"
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,"
        " data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, valor_total,"
        " total_produtos, codigo_indice) VALUES (940201, 9402, 1, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)),"
        " date_trunc('day', LOCALTIMESTAMP(0)), 940201, 9402, 9455, 'A', 'M', 1200.01, 1200.01, 1);"
        "INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem)"
        " SELECT 940200 + g, 940201, g, 300.0025, 'M' FROM generate_series(1, 4) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    // The company is set for a database session, so the call goes through the library's
    // connection, the one the forms use, and not through raw. It is made before any form is
    // created.
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9402)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_plano_transportadora", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->FormShow(f);
    // The detail form is not created here: the global is read only after the list's FormShow has
    // run.
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    d->MainTable = f->Q_Nota_Entrada;
    // Moves the list to the seeded note, since the Edit below works on the current row. If the
    // note is not found, no measurement is made.
    if (!f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 940201.0)) {
        std::fprintf(stderr, "bench_plano_transportadora: the note is not listed\n");
        return 1;
    }
    f->Q_Nota_Entrada->Edit();
    // The detail gets the list's query and finds it already in edit on the note when it is shown.
    d->FormShow(d);
    bench::Medida gera;
    int titulos = 0;
    // Runs from 0 up to and including kRounds, six passes in all. Pass 0 is the warm-up, whose
    // time is thrown away below.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        // Each pass must start from a note without titles. The cost rows go first because they are
        // found through the titles; the other way round, the subselect would come back empty and
        // leave them behind. This is done on the raw connection and outside the measured call.
        bench::Exec(raw, "DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN"
                         " (SELECT sequencial_titulo_pagar FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = 940201);"
                         "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = 940201");
        // Enabled again before each pass, whatever state the previous click left the button in.
        d->b_add_vencimento->SetEnabled(true);
        bench::Mede(gera, [&] { d->b_add_vencimentoClick(d->b_add_vencimento); });
        if (i == 0) gera.ms.clear();
        titulos = d->Q_Titulo_Pagar->RecordCount();
    }
    // Counted on the raw connection, which sees only what the library's session has committed. The
    // check therefore covers the commit as well as the number of rows.
    PGresult* r = PQexec(raw, "SELECT count(*) FROM kaldo_fin.custo_titulo_pagar c JOIN kaldo_fin.titulo_pagar t"
                              " ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar WHERE t.sequencial_nota_entrada = 940201");
    // A failed query gives -1, which can never equal the expected count, so it ends in the error
    // below.
    const int linhas = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    // Drops the edit opened on the note, if the dataset is still in it, before the form is freed.
    if (f->Q_Nota_Entrada->State() == dsEdit) f->Q_Nota_Entrada->Cancel();
    f->Free();
    // An exact match is required: 12 titles and 12 * 4 = 48 cost lines. Extra rows fail as well,
    // for instance when titles of an earlier pass were left in place.
    if (falhou || titulos != kParcelas || linhas != kParcelas * 4) {
        std::fprintf(stderr, "bench_plano_transportadora: %d titles and %d cost lines\n", titulos, linhas);
        return 1;
    }
    std::printf("carrier plan of %d instalments over 4 cost lines, %d rounds\n", kParcelas, kRounds);
    std::printf("  titles: median %.1f ms, %lld database round trips\n", gera.Mediana(), gera.viagens);
    return 0;
}
