// The outgoing note's tax rows as each family of forms reads them: one row
// written once gives the same base, tax and remark to the invoice form's ICMS
// summary, the NF-e text's ICMS totals and the stand-alone forms' summary.
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace vcl;
using namespace kaldo;

namespace {

class TributacaoSaida : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // ICMS of own operation, a PIS row and an ICMS substitution row of note 19401.
        Run(QStringLiteral(
            "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
            " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
            " values (19401, 19401, 1, 1, 5101, 1000, 12, 120, 'Base reduzida conforme decreto'),"
            " (19402, 19401, 3, 1, 5101, 1000, 1.65, 16.5, null), (19403, 19401, 1, 2, 5101, 300, 17, 51, null)"));
    }
    void TearDown() override {
        Run(QStringLiteral("delete from kaldo_fis.tributacao_saida where sequencial_nota_saida = 19401"));
        DbTest::TearDown();
    }
    // The rows of `sql` for the note, the named columns joined by '|', the rows by "; ".
    std::string Linhas(const QString& sql, const QStringList& colunas) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("data_base"));
        q.SQL().SetText(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(19401);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : colunas) v << q.FieldByName(c)->AsString();
            r << v.join(QLatin1Char('|'));
        }
        return r.join(QStringLiteral("; ")).toStdString();
    }
};

TEST_F(TributacaoSaida, OneRowReadsAlikeInTheInvoiceFormTheNFeTextAndAStandAloneForm) {
    const QStringList colunas{QStringLiteral("BASE_CALCULO"), QStringLiteral("IMPOSTO_DEBITADO"), QStringLiteral("OBSERVACAO")};
    // The ICMS of own operation alone, the remark cut to 20 characters.
    const std::string esperado = "1000|120|Base reduzida confor";
    EXPECT_EQ(Linhas(QString::fromUtf8(nota_faturada_sql::Resumo), colunas), esperado);
    EXPECT_EQ(Linhas(avulsa::SqlTributacao(avulsa::TOpcoesConsultas{}), colunas), esperado);
    // The NF-e text's ICMS totals of the note and its substitution, from the same rows.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL().SetText(QStringLiteral("SELECT concat_ws('|', kaldo_fis.base_icms(19401), kaldo_fis.valor_icms(19401),"
                                   " kaldo_fis.base_icms_substituicao(19401), kaldo_fis.valor_icms_substituicao(19401)) T"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("T"))->AsString().toStdString(), "1300|171|300|51");
}

} // namespace
