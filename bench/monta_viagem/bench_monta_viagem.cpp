// MontaViagem on a loading of 30 deliveries (one client each), 10 invoices
// per delivery and 20 items per invoice, each item with two batches: the
// median wall time and the database round trips of one build.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "integrations/U_IntegracaoMonitoramento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

// Multiplied out this gives 300 invoices and 6,000 items, with 12,000 batches behind them. The
// check in main recomputes the first two from these constants.
constexpr int kEntregas = 30, kNotas = 10, kItens = 20, kRounds = 5;

// Loads the master data first and then orders, invoices, items and batches, each step selecting
// from the rows of the one before. The 20 products and 30 clients are written as literals in the
// SQL, so raising kItens or kEntregas means raising those series as well.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (60001, 'Bancada', "
            "'60001000000100', '78005-600');"
            "INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (60001, 'Cuiabá', 'MT', "
            "'5103403');"
            "INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('78005-600', 60001);"
            "INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (60001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao) VALUES "
            "(60001, 1, 'R');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, "
            "possui_romaneio_transbordo) VALUES (60001, 60001, 60001, 0);"
            "INSERT INTO kaldo_ven.embalagem (id_embalagem, peso) VALUES (60001, 0.5);"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, embalagem_individual, "
            "quantidade_embalagem, id_embalagem) SELECT 60000 + g, (60000 + g)::text, concat('Produto ', g), 0.1, 10, 60001 "
            "FROM generate_series(1, 20) g;"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero) SELECT 60000 + g, "
            "concat('Cliente ', g), lpad(g::text, 14, '0'), 'Rua', g::text FROM generate_series(1, 30) g;");
    // Both texts below are built in this buffer. The order key is 600000 + e * 100 + n, so client
    // 3's invoice 7 is 600307 and the keys run from 600101 to 603010. They stay distinct as long
    // as there are fewer than 100 invoices per client, and the later filters on 600000 to 609999
    // rely on that range.
    char sql[4000];
    // Order = invoice: client e, invoice n of it.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_cliente, "
                  "ordem_carregamento, situacao) SELECT 600000 + e * 100 + n, 60001, 60000 + e, e, 'F' "
                  "FROM generate_series(1, %d) e, generate_series(1, %d) n;"
                  "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, serie, "
                  "situacao, peso_bruto, peso_liquido, valor_total, data_saida) SELECT p.sequencial_pedido, "
                  "p.sequencial_pedido, p.sequencial_pedido, '1', 'I', 100, 95, 1000.55, LOCALTIMESTAMP(0) "
                  "FROM kaldo_ven.pedido p WHERE p.sequencial_romaneio = 60001;",
                  kEntregas, kNotas);
    // Must run before the next snprintf, which overwrites the buffer and whose statements read the
    // invoices inserted here.
    Exec(c, sql);
    // An item's key is its invoice times 100 plus g, so item 5 of invoice 600307 is 60030705; this
    // too holds for fewer than 100 items. The order item reuses the key of the invoice item, which
    // makes them a pair. Its weight of 5 equals the sum of its two batches of 2.5 each.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                  "sequencial_produto, quantidade, valor_unitario, peso) SELECT n.sequencial_nota_saida * 100 + g, "
                  "n.sequencial_nota_saida, 60000 + g, 1, 10, 5 FROM kaldo_mat.nota_saida n, generate_series(1, %d) g "
                  "WHERE n.sequencial_pedido BETWEEN 600000 AND 609999;"
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                  "modo_embarque, quantidade_peso, quantidade_faturar) SELECT i.id_item_saida_produto, "
                  "n.sequencial_pedido, i.sequencial_produto, 'P', 5, 1 FROM kaldo_ven.item_saida_produto i JOIN "
                  "kaldo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
                  "WHERE n.sequencial_pedido BETWEEN 600000 AND 609999;"
                  "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, peso, quantidade) "
                  "SELECT ip.sequencial_item_pedido, ip.sequencial_produto, 2.5, 1 FROM kaldo_ven.item_pedido ip, "
                  "generate_series(1, 2) WHERE ip.sequencial_pedido BETWEEN 600000 AND 609999;",
                  kItens);
    Exec(c, sql);
}

} // namespace

int main(int argc, char** argv) {
    // Only a default, as an existing value is not replaced; it has to be in place when
    // QApplication starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    // MontaViagem receives just the key of the loading and no connection, so the library has to be
    // connected before the first round. The rows are already in by then.
    bench::LigaBiblioteca();

    // Declared outside the lambda so that the values of the last round are still there for the
    // check and the printout.
    long long viagens = 0;
    int entregas = 0, notas = 0, itens = 0;
    // The lambda is one round. The counting after the build falls inside the timed part too, but
    // it only walks lists already in memory and adds up 300 sizes.
    const double ms = bench::Time(
        [&] {
            // The counter is read right before and after the build, so the trips are those of a
            // single build and not of all five rounds.
            const long long antes = DatabaseRoundTrips();
            const Viagem v = MontaViagem(60001);
            viagens = DatabaseRoundTrips() - antes;
            entregas = static_cast<int>(v.Entregas->size());
            // Reset in each round, because the variables outlive the lambda. Without it five
            // rounds would add up to 1,500 invoices and the check below would fail.
            notas = itens = 0;
            for (const Entrega& e : *v.Entregas)
                for (const NotaFiscal& n : *e.NotasFiscais) {
                    ++notas;
                    itens += static_cast<int>(n.Itens->size());
                }
        },
        kRounds);
    // Requires exactly 30 deliveries, 300 invoices and 6,000 items. A build that dropped rows, or
    // doubled them through a join on the two batches, would be timed on the wrong amount of work,
    // so it ends with exit code 1 instead.
    if (entregas != kEntregas || notas != kEntregas * kNotas || itens != kEntregas * kNotas * kItens) {
        std::fprintf(stderr, "bench_monta_viagem: %d deliveries, %d invoices, %d items\n", entregas, notas, itens);
        return 1;
    }
    std::printf("MontaViagem: %d deliveries, %d invoices, %d items: %.1f ms (median of %d), %lld round trips\n",
                entregas, notas, itens, ms, kRounds, viagens);
    return 0;
}
