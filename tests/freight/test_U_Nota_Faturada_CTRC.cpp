// The invoiced notes' freight options: "Editar CTRC" opens the register on the
// load list's bills only, "Gerar CTRC" the generation, "&Cancela" nothing.
#include "tests/freight/FreteFixture.h"

#include "freight/TelasFrete.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <set>

using namespace frete_teste;
using namespace vcl;
using namespace kaldo;

namespace {

// Notes 896001... of load list 8961 (and one of 8962); bills on them, issued
// `dias` days from today.
const QString kNotas = QStringLiteral(
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 896000 AND 896999;"
    "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio)"
    " SELECT 896000 + g, 6000 + g, 891, '1', CASE WHEN g = 6 THEN 8962 ELSE 8961 END FROM generate_series(1, 7) g");

// Fills the tables with seven bills around load list 8961, shows the options form for that list
// and reads back what the register lists. InsertRows supplies the rows, SetUp hands the form its
// load list before showing it, and each test then drives the form's buttons. The generation hook
// behind ExibeGerarFrete() outlives a single test, so TearDown empties it.
class OpcoesCTRC : public kaldo::test::ScreenTest<TF_Nota_Faturada_CTRC> {
protected:
    void InsertRows() override {
        Executa([this](const QString& s) { Run(s); }, kDados);
        // kNotas deletes its own number range before inserting, so it can run again over rows left
        // behind. The series gives notes 896001 to 896007; g = 6 puts 896006 on load list 8962.
        Executa([this](const QString& s) { Run(s); }, kNotas);
        // id, company, note, situation, days from today
        struct B { int id, empresa, nota; const char* sit; int dias; };
        // Bill 11 sets the reference: company 891, five days back. Four bills each break one
        // condition: 13 is a day older, 14 is of company 892, 15 lies three days ahead and 16
        // hangs on note 896006 of the other load list. The remaining 11, 12 and 17 have one
        // situation each: P, C and I.
        for (const B& b : {B{11, 891, 896001, "P", -5}, B{12, 891, 896002, "C", -2}, B{13, 891, 896003, "P", -6},
                           B{14, 892, 896004, "P", 0}, B{15, 891, 896005, "I", 3}, B{16, 891, 896006, "P", 0},
                           B{17, 891, 896007, "I", 0}})
            Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, "
                               "situacao, data_emissao, id_entidade_remetente, id_entidade_destinatario, "
                               "id_natureza_carga, id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, "
                               "quempaga, liberado, situacao_cte, sequencial_nota_saida) VALUES (%1, %2, %1, 'F', '%3', "
                               "CURRENT_DATE + %4, 89001, 89002, 8901, 8902, 8901, 6353, 0, 0, 'D', %5)")
                    .arg(b.id).arg(b.empresa).arg(QString::fromLatin1(b.sit)).arg(b.dias).arg(b.nota));
    }
    void SetUp() override {
        ScreenTest::SetUp();
        form->sequencial_romaneio = 8961;
        form->Show();
    }
    void TearDown() override {
        // The tests' lambdas capture their locals by reference, so a hook left set would point at
        // variables of a finished test.
        ExibeGerarFrete() = nullptr;
        ScreenTest::TearDown();
    }
    // Collects into a set, so the comparison is about which bills are listed, not their order. The
    // cursor is left at the end of the query.
    static std::set<int> Ids(TF_Fretes_CTRC& r) {
        std::set<int> ids;
        for (r.Q_Fretes->First(); !r.Q_Fretes->Eof(); r.Q_Fretes->Next())
            ids.insert(r.Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->AsInteger());
        return ids;
    }
};

TEST_F(OpcoesCTRC, EditarListsTheLoadListsBillsOfTheFirstBillsCompanyFromItsDateToTodayThroughRefilters) {
    EXPECT_EQ(form->cxRadioGroup1->ItemIndex(), 0);
    bool gerou = false;
    ExibeGerarFrete() = [&] { gerou = true; };
    // Queued before the click below, because the register opens and the script runs inside that
    // click.
    ui.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& r) {
        EXPECT_TRUE(r.editar_frete);
        EXPECT_EQ(r.DBLookupComboBox1->KeyValue().toInt(), 891);
        EXPECT_TRUE(r.cbPendentes->Checked() && r.cbImpressos->Checked() && r.cbCancelados->Checked());
        // Of another company (14), earlier than the first bill (13), after today (15), of another load list (16).
        EXPECT_EQ(Ids(r), (std::set<int>{11, 12, 17}));
        // The register's own filter keeps the load-list condition.
        EXPECT_TRUE(ui.robot.Click(r.cbCancelados).Ok());
        // Bill 12 (C) goes here and 11 (P) at the next click, leaving 17 (I). Bills 13 to 16 must
        // not come back when the query is rebuilt.
        EXPECT_EQ(Ids(r), (std::set<int>{11, 17}));
        EXPECT_TRUE(ui.robot.Click(r.cbPendentes).Ok());
        EXPECT_EQ(Ids(r), (std::set<int>{17}));
        EXPECT_TRUE(ui.robot.Click(r.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_FALSE(gerou);
    // Proves that the register did open; otherwise the checks inside the script would never have
    // run and the test would still pass.
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

TEST_F(OpcoesCTRC, GerarOpensTheGenerationAndCancelaNothing) {
    int gerou = 0;
    ExibeGerarFrete() = [&] { ++gerou; };
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    EXPECT_EQ(gerou, 0);
    form->Show();
    EXPECT_TRUE(ui.robot.Select(form->cxRadioGroup1, 1).Ok());
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_EQ(gerou, 1);
    // Not in this version: the message, nothing opened.
    form->Show();
    // With the hook empty the form takes the message path. The option is not selected again: index
    // 1 still stands from the step above.
    ExibeGerarFrete() = nullptr;
    ui.ExpectMessageBox(QStringLiteral("Gerar Frete não disponível nesta versão."), Application->Title());
    const auto r = ui.robot.Click(form->SpeedButton2);
    EXPECT_TRUE(r.Failed());
    // The robot reports the text without the final full stop that the message box shows.
    EXPECT_EQ(r.message, QStringLiteral("Gerar Frete não disponível nesta versão"));
}

} // namespace
