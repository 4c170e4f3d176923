// A typed backslash in a search: the LIKE statements of the look-ups bind
// what the user typed (upper-cased, with the "%" the dialog adds), and a
// trailing backslash finds the rows that hold it instead of raising
// PostgreSQL's "LIKE pattern must not end with escape character".
#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_SQL.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

// The fixture adds no members of its own: Run, Insert and Query come from DbTest, and the class
// exists so that the tests below get a name of their own.
class LikeSemEscape : public kaldo::test::DbTest {};

} // namespace

// Seeds pairs of rows that differ in the backslash, then runs five look-ups and compares the first
// column of what they return. With a default escape, "%NORTE\%" would ask for a literal "%" after
// NORTE and find nothing.
TEST_F(LikeSemEscape, ATrailingBackslashInALookUpFindsItsRows) {
    // Rows 9101 and 9102 go first, so that the inserts below meet no leftovers with the same keys.
    Run(QStringLiteral("DELETE FROM kaldo_ven.setor_entrega WHERE id_setor_entrega IN (9101, 9102)"));
    Run(QStringLiteral("DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido IN (9101, 9102)"));
    Run(QStringLiteral("DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca IN (9101, 9102)"));
    Insert(QStringLiteral("kaldo_ven.setor_entrega"),
           {{QStringLiteral("id_setor_entrega"), 9101}, {QStringLiteral("codigo_setor_entrega"), 9101}, {QStringLiteral("descricao"), QStringLiteral("ROTA NORTE\\")}});
    Insert(QStringLiteral("kaldo_ven.setor_entrega"),
           {{QStringLiteral("id_setor_entrega"), 9102}, {QStringLiteral("codigo_setor_entrega"), 9102}, {QStringLiteral("descricao"), QStringLiteral("ROTA NORTE")}});
    // The two descriptions differ in one character, "\" against "_", so a pattern with "_" must
    // find both and one with "\" just the first.
    Insert(QStringLiteral("kaldo_ven.categoria_pedido"),
           {{QStringLiteral("sequencial_categoria_pedido"), 9101}, {QStringLiteral("descricao"), QStringLiteral("BALCÃO\\LOJA")}});
    Insert(QStringLiteral("kaldo_ven.categoria_pedido"),
           {{QStringLiteral("sequencial_categoria_pedido"), 9102}, {QStringLiteral("descricao"), QStringLiteral("BALCÃO_LOJA")}});
    Insert(QStringLiteral("kaldo_fin.especie_cobranca"),
           {{QStringLiteral("id_especie_cobranca"), 9101}, {QStringLiteral("descricao"), QStringLiteral("DUPLICATA \\")}});
    Insert(QStringLiteral("kaldo_fin.especie_cobranca"),
           {{QStringLiteral("id_especie_cobranca"), 9102}, {QStringLiteral("descricao"), QStringLiteral("DUPLICATA 1")}});
    // Patterns are C++ literals: "%\\" is the two characters "%\" once compiled.
    const struct {
        const char* nome;
        const char* sql;
        QString padrao;        // as the search dialog binds it
        QStringList achados;   // the first column of the rows, sorted
    } casos[] = {
        {"billing's delivery sector, text ending in a backslash", kaldo::detalhe_romaneio_sql::PesquisaSetorEntrega,
         QStringLiteral("%NORTE\\%"), {QStringLiteral("ROTA NORTE\\")}},
        {"billing's delivery sector, a backslash alone", kaldo::detalhe_romaneio_sql::PesquisaSetorEntrega,
         QStringLiteral("%\\"), {QStringLiteral("ROTA NORTE\\")}},
        {"the note's category, a backslash inside", kaldo::faturamento_nota_saida_sql::PesquisaCategoria,
         QStringLiteral("BALCÃO\\%"), {QStringLiteral("BALCÃO\\LOJA")}},
        {"the note's category, \"_\" stays a wildcard", kaldo::faturamento_nota_saida_sql::PesquisaCategoria,
         QStringLiteral("BALCÃO_LOJA%"), {QStringLiteral("BALCÃO\\LOJA"), QStringLiteral("BALCÃO_LOJA")}},
        {"the note's collection kind, ending in a backslash", kaldo::faturamento_nota_saida_sql::PesquisaEspecieCobranca,
         QStringLiteral("%DUPLICATA \\"), {QStringLiteral("DUPLICATA \\")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new query per case keeps a failed Open from touching the next one.
        auto q = Query({QString::fromUtf8(c.sql)});
        q->ParamByName(QStringLiteral("wordsearch")).SetAsString(c.padrao);
        QStringList achados;
        try {
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                // A pattern can also match rows the template brought along; the prefix test keeps
                // those out of the comparison.
                const QString v = q->Fields()[0]->AsString();
                if (v.startsWith(QLatin1String("ROTA")) || v.startsWith(QStringLiteral("BALCÃO")) || v.startsWith(QLatin1String("DUPLICATA")))
                    achados << v;
            }
        } catch (const Exception& e) {
            // The error is recorded and the loop goes on, so one bad look-up does not hide the
            // others.
            ADD_FAILURE() << e.Message().toStdString();
        }
        // Makes the comparison independent of the statement's own order; "\" sorts before "_", as
        // in the expected list.
        achados.sort();
        EXPECT_EQ(achados, c.achados);
    }
}

// Here the pattern is built inside RecursoIntegracaoExiste, not by the test, so the function
// itself has to cope with the backslash.
TEST_F(LikeSemEscape, AnIntegrationNamedWithATrailingBackslashIsFound) {
    // The resource row carries the integration's id, so it is removed before the integration.
    Run(QStringLiteral("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 9101"));
    Run(QStringLiteral("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 9101"));
    Insert(QStringLiteral("kaldo_mat.integracao_api"), {{QStringLiteral("id_integracao_api"), 9101},
                                                        {QStringLiteral("nome"), QStringLiteral("Frete\\")},
                                                        {QStringLiteral("url"), QStringLiteral("https://frete.example")}});
    Insert(QStringLiteral("kaldo_mat.integracao_recurso"),
           {{QStringLiteral("id_integracao_api"), 9101}, {QStringLiteral("nome_recurso"), QStringLiteral("ENVIO")}});
    // The arguments are lower case and the stored names are not, so this also needs a match that
    // ignores case.
    EXPECT_TRUE(kaldo::RecursoIntegracaoExiste(QStringLiteral("frete\\"), QStringLiteral("envio")));
    // One more character after the backslash must find nothing.
    EXPECT_FALSE(kaldo::RecursoIntegracaoExiste(QStringLiteral("frete\\x"), QStringLiteral("envio")));
}
