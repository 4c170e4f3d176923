// The print dialogs' guard: a second click on "&Visualiza" or "&Imprime"
// while the first is still running is ignored; the guard is cleared on every
// path, so the button works again after an error.
#include "forms/base/C_Print_Form.h"
#include "forms/base/C_Print_Form5.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using namespace kaldo;
using vcl::test::TestUi;

namespace {

// A report dialog as the descendants write it: its own click handlers bound
// in the constructor, taken over by the base's creation handler.
template <class Base>
class TF_Relatorio : public Base {
public:
    explicit TF_Relatorio(TComponent* owner) : Base(owner) {
        this->SetBounds(0, 0, 400, 200);
        Edit1 = new TEdit(this);
        Edit1->SetParent(this);
        Edit1->SetBounds(10, 60, 150, 22);
        Edit1->SetTabStop(true);
        this->B_Visualiza->OnClick = [this](TObject* s) { Executa(s, visualizacoes); };
        this->B_Imprime->OnClick = [this](TObject* s) { Executa(s, impressoes); };
    }
    void Executa(TObject* s, int& contador) {
        ++contador;
        remetente = s;
        focadoDurante = this->ActiveControl();
        if (duranteAcao) duranteAcao();
    }
    TEdit* Edit1;
    int visualizacoes = 0, impressoes = 0;
    TObject* remetente = nullptr;
    TWinControl* focadoDurante = nullptr;
    std::function<void()> duranteAcao;
};

template <class F>
class PrintGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior = Application->OnException;
        Application->OnException = [this](TObject*, Exception& e) { erros << e.Message(); };
        form = CreateForm<F>(Application);
        form->Show();
    }
    void TearDown() override {
        form->Free();
        Application->OnException = anterior;
    }
    TestUi ui;
    F* form = nullptr;
    QStringList erros;
    TExceptionEvent anterior;
};

using Dialogos = ::testing::Types<TF_Relatorio<TF_Print_Form>, TF_Relatorio<TF_Print_Form5>>;
TYPED_TEST_SUITE(PrintGuardTest, Dialogos);

} // namespace

TYPED_TEST(PrintGuardTest, ASecondClickWhileTheFirstRunsIsIgnored) {
    auto* f = this->form;
    for (TSpeedButton* botao : {f->B_Visualiza, f->B_Imprime}) {
        f->visualizacoes = f->impressoes = 0;
        // The user clicks either button again while the report is prepared.
        vcl::test::ActionResult segundo, outro;
        bool repetido = false;
        f->duranteAcao = [&] {
            if (repetido) return;
            repetido = true;
            segundo = this->ui.robot.Click(botao);
            outro = this->ui.robot.Click(botao == f->B_Visualiza ? f->B_Imprime : f->B_Visualiza);
        };
        EXPECT_TRUE(this->ui.robot.Click(botao).Ok());
        EXPECT_TRUE(segundo.Aborted());
        EXPECT_TRUE(outro.Aborted());
        EXPECT_EQ(f->visualizacoes + f->impressoes, 1);
        EXPECT_EQ(f->remetente, botao);
        // Once it ended, the button works again.
        EXPECT_TRUE(this->ui.robot.Click(botao).Ok());
        EXPECT_EQ(f->visualizacoes + f->impressoes, 2);
    }
}

TYPED_TEST(PrintGuardTest, AnErrorInTheActionReachesTheHandlerAndClearsTheGuard) {
    auto* f = this->form;
    f->duranteAcao = [] { throw Exception(QStringLiteral("Falha ao preparar o relatório")); };
    EXPECT_TRUE(this->ui.robot.Click(f->B_Visualiza).Failed());
    EXPECT_EQ(this->erros, QStringList{QStringLiteral("Falha ao preparar o relatório")});
    f->duranteAcao = nullptr;
    EXPECT_TRUE(this->ui.robot.Click(f->B_Visualiza).Ok());
    EXPECT_EQ(f->visualizacoes, 2);
}

TYPED_TEST(PrintGuardTest, TheFocusedParameterFieldIsLeftBeforeTheActionRuns) {
    auto* f = this->form;
    int saidas = 0;
    f->Edit1->OnExit = [&](TObject*) { ++saidas; };
    ASSERT_TRUE(this->ui.robot.Focus(f->Edit1).Ok());
    EXPECT_TRUE(this->ui.robot.Click(f->B_Imprime).Ok());
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(f->focadoDurante, nullptr);

    // A field that refuses to be left stops the action.
    f->Edit1->OnExit = [](TObject*) { Abort(); };
    ASSERT_TRUE(this->ui.robot.Focus(f->Edit1).Ok());
    EXPECT_TRUE(this->ui.robot.Click(f->B_Imprime).Aborted());
    EXPECT_EQ(f->impressoes, 1);
    f->Edit1->OnExit = nullptr;
}

TEST(PrintForm, ShowEnablesBothActionsByThePrintRight) {
    TestUi ui;
    auto* f = CreateForm<TF_Print_Form>(Application);
    f->B_Imprime->SetEnabled(false);
    f->B_Visualiza->SetEnabled(false);
    f->Show();
    EXPECT_TRUE(f->B_Imprime->Enabled());
    EXPECT_TRUE(f->B_Visualiza->Enabled());
    f->Free();
}
