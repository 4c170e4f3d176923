// Stand-alone notes continued over pages: 200 notes of company 6 with 60 item
// rows and four titles each, in one run (one job) of the Nastrel_Continuo form
// (three pages a note) and of the LostrevinGomplertavis form (two pages a
// note), each note marked and renumbered by the after-print block. The wall
// time and the database round trips of the run to the printer's ESC/P bytes.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchMatricial.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaLostrevinGomplertavis.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Continuo.h"

#include <QApplication>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

// The SQL below writes 200 and 60 out as literals, in generate_series and in the key range of the
// update, so a change to either constant must be made there too.
constexpr int kNotas = 200;
constexpr int kItens = 60;
constexpr int kRounds = 3;

// Child keys are built from the note's key: item 7 of note 6050003 is 605000307 and its title 2 is
// 60500032. This stays unique while a note has fewer than 100 items and 10 titles. The amounts
// agree as well: 60 items of 255 and four titles of 3825 both make the note's 15300. Item g takes
// product 60500 + g % 6 + 1, so item 5 uses 60506 and item 6 goes back to 60501.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento, controla_formulario) VALUES (NULL, 0);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, sif) VALUES (6, 'Bancada Seis', '606')"
            " ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 0)"
            " ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (60501, 'Avulsa');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, uf)"
            " VALUES (60501, 60501, 'Cliente da bancada', 'Rua A', '1', 'Centro', 'Cuiabá', 'MT');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf)"
            " VALUES (60501, 60501, 'J', '60501000000101', 'MT');"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (60501, 'DP');"
            "INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
            " SELECT 60500 + g, chr(64 + g), lpad(g::text, 8, '0') FROM generate_series(1, 6) g;"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal)"
            " SELECT 60500 + g, (60500 + g)::text, 60500 + g FROM generate_series(1, 6) g;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao,"
            " codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,"
            " tipo_frete, frete, observacoes_corpo)"
            " SELECT 6050000 + k, k, 6, 'M', 'G', 60501, 60501, timestamp '2026-03-05', timestamp '2026-03-05',"
            " 15300, 15300, 'F', 0, 'Carga lacrada' FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,"
            " ipi, codigo_situacao_tributaria)"
            " SELECT (6050000 + k) * 100 + g, 6050000 + k, (60500 + g % 6 + 1)::text,"
            " concat('Corte bovino resfriado ', g), 'KG', 10, 10, 25.5, 255, 12, 0, '000'"
            " FROM generate_series(1, 200) k, generate_series(1, 60) g;"
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,"
            " data_vencimento, valor)"
            " SELECT (6050000 + k) * 10 + t, concat(k, '-', t), 60501, timestamp '2026-04-01' + make_interval(days => 30 * t),"
            " 3825 FROM generate_series(1, 200) k, generate_series(1, 4) t;"
            "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
            " SELECT (6050000 + k) * 10 + t, 6050000 + k FROM generate_series(1, 200) k, generate_series(1, 4) t;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Built after QApplication and given Linhas as the function that fills the tables. It holds
    // the connection and the falhou flag that the loops below test.
    bench::BancadaMatricial b("bench_avulsa_continua", QStringLiteral("LPT1"), Linhas);

    // Both layouts are plain functions with the same signature, so one loop can run them; nome is
    // only the label in the printed result.
    struct Forma {
        const char* nome;
        void (*procedimento)(TComponent*, TRDprint*);
    };
    for (const Forma& forma : {Forma{"Nastrel_Continuo", &Impressao_Nota_Avulsa_Nastrel_Continuo},
                               Forma{"LostrevinGomplertavis", &ImpressaoNotaAvulsaLostrevinGomplertavis}}) {
        // A new measure for each form gathers the rounds of that form alone.
        bench::Medida escp;
        std::size_t paginas = 0;
        // The first failure ends the rounds, and the test after the loop then leaves the program
        // before this form's figures are printed.
        for (int r = 0; r < kRounds && !b.falhou; ++r) {
            // Printing changes the notes' situacao, so each round first puts it back to 'G';
            // without this a later round would not start from the same notes. The update runs
            // outside the measured call and leaves the note numbers as they are.
            Exec(b.conn, "update kaldo_mat.nota_saida set situacao = 'G' where codigo_empresa = 6 and origem = 'M'"
                         " and sequencial_nota_saida between 6050001 and 6050200");
            // The base key and the count have to match the seeded notes, 6050001 to 6050200.
            bench::Chaves(6050000, kNotas);
            // The owner lives for one round, so components the layout creates under it are freed
            // before the next round and do not pile up. It is declared ahead of the print call
            // because the lambda hands out its address.
            TComponent dono;
            // The page count is overwritten each time, so the figure reported is that of the last
            // round and not a sum.
            paginas = b.Imprime(escp, [&](TRDprint& rd) { forma.procedimento(&dono, &rd); });
        }
        if (b.falhou) return 1;
        std::printf("%s: %d notes of %d rows in one run, %d rounds\n", forma.nome, kNotas, kItens, kRounds);
        b.LinhaEscp(escp, kNotas, "note", paginas);
    }
    return 0;
}
