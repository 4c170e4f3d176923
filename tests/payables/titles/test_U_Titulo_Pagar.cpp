// The payable title detail as the browse and a merchandise return hold it:
// the checks of its save and a return's title.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <functional>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Checks the save rules of the payable title's detail, its use for a merchandise return and the
// origins it leaves open for choice. The browse `form` and the detail share one dataset, so the
// tests write its fields directly and let the detail's events and buttons react. The fixture opens
// that dataset after the base set-up, before a test appends or edits. A refused save leaves the
// record in insert, which lets one showing go through several failures and end with a good save.
class DetalheTest : public kaldo::test::TituloPagarTest {
protected:
    void SetUp() override {
        TituloPagarTest::SetUp();
        Abre();
    }
};

TEST_F(DetalheTest, TheSaveNeedsNumberSupplierDueDateAndAPositiveValue) {
    struct Caso {
        const char* nome;
        std::function<void(TDataSet*)> estraga;
        TMsgDlgType tipo;
        const char* mensagem;
    };
    // Each case spoils a single field of an otherwise valid title, so the message can only come
    // from that field's check. The supplier case clears the name and keeps the code, since a
    // missing name stands for an unknown or inactive supplier.
    const Caso casos[] = {
        {"número", [](TDataSet* t) { t->FieldByName(Q("NUMERO_TITULO"))->Clear(); }, mtWarning, "Informe o número do título!"},
        {"fornecedor", [](TDataSet* t) { t->FieldByName(Q("RAZAO_SOCIAL_FORNECEDOR"))->Clear(); }, mtError,
         "Fornecedor inexistente ou inativo!"},
        {"vencimento", [](TDataSet* t) { t->FieldByName(Q("DATA_VENCIMENTO"))->Clear(); }, mtWarning, "Informe a data de vencimento!"},
        {"valor", [](TDataSet* t) { t->FieldByName(Q("VALOR"))->SetAsFloat(0); }, mtWarning, "O valor do título deve ser maior que zero!"},
    };
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        TDataSet* t = d.MainTable;
        EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7520);
        EXPECT_TRUE(d.B_Novo->Enabled());
        auto preenche = [t, &d] {
            t->FieldByName(Q("NUMERO_TITULO"))->SetAsString(Q("PG7521"));
            t->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7520);
            // Writing the field in code does not leave the editor, so its exit is run by hand to
            // fetch the supplier's name.
            d.DBEdit_Fornecedor->OnExit(nullptr);
            t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 10);
            t->FieldByName(Q("VALOR"))->SetAsFloat(120.5);
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            preenche();
            c.estraga(t);
            ui.ExpectMessage(c.tipo, Q(c.mensagem));
            // The refusal aborts the click, sets nao_gravou and keeps the state at insert. The
            // next case depends on that last point, as it fills the same record again.
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
            EXPECT_TRUE(d.nao_gravou);
            EXPECT_EQ(t->State(), dsInsert);
        }
        // The last case left the value at zero, so the record is filled once more before the save
        // that has to succeed and clear nao_gravou.
        preenche();
        EXPECT_EQ(d.Lb_Fornecedor->Caption(), Q("Fornecedor Ativo"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        EXPECT_FALSE(d.nao_gravou);
        ui.robot.Click(d.B_Sair);
    });
    form->B_NovoClick(nullptr);
    EXPECT_EQ(Um(Q("SELECT numero_titulo || ':' || codigo_empresa || ':' || valor FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520")),
              "PG7521:7520:120.5");
}

// A return's title takes the return's company, its client as supplier and
// the credit, and offers no "Novo".
TEST_F(DetalheTest, AReturnsTitleTakesItsCompanySupplierAndValue) {
    // The return's company, client and credit are set on the browse before the append and the
    // show, as the new record takes its values from them. The company is 7521 here to differ from
    // the 7520 that an ordinary new title gets.
    form->utiliza_devolucao = true;
    form->v_EmpresaDevolucao = 7521;
    form->v_ClienteDevolucao = 7520;
    form->v_ValorDevolucao = 87.25;
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // The detail is opened without the browse's own command for a new title, so its dataset is
    // assigned and the record appended by hand.
    d->MainTable = form->Q_TituloPagar;
    form->Q_TituloPagar->Append();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        TDataSet* t = e.MainTable;
        EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7521);
        EXPECT_EQ(t->FieldByName(Q("CODIGO_FORNECEDOR"))->AsFloat(), 7520);
        EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR"))->AsFloat(), 87.25);
        EXPECT_EQ(e.Lb_Fornecedor->Caption(), Q("Fornecedor Ativo"));
        EXPECT_FALSE(e.B_Novo->Enabled());
        // The values filled in from the return count as changes, so leaving asks first. Answering
        // No closes the form with nao_gravou set and nothing stored.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    });
    d->ShowModal();
    EXPECT_TRUE(d->nao_gravou);
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520")), "0");
}

// The origin choices after entering edit: no "Adiantamento", "Conversão" or
// "Folha Pagamento"; a converted title keeps its origin.
TEST_F(DetalheTest, EnteringEditLeavesOnlyTheOriginsAUserMayPick) {
    Grava(kaldo::test::Titulo{752700});
    kaldo::test::Titulo convertido{752701};
    convertido.origem = "O";
    Grava(convertido);
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    ASSERT_EQ(d->RG_Origem->Items()->Count(), 7);
    Abre(752700);
    form->Q_TituloPagar->Edit();
    QString ligados;
    for (int i = 0; i < d->RG_Origem->Items()->Count(); ++i) ligados += d->RG_Origem->Buttons(i)->Enabled() ? u'1' : u'0';
    // One digit per option in list order: positions 2, 5 and 6, counted from zero, are off, and
    // the other four can be picked.
    EXPECT_EQ(ligados, Q("1101100"));
    EXPECT_TRUE(d->RG_Origem->Enabled());
    form->Q_TituloPagar->Cancel();
    Abre(752701);
    form->Q_TituloPagar->Edit();
    // For the converted title, with origin "O", the whole group is disabled rather than single
    // options.
    EXPECT_FALSE(d->RG_Origem->Enabled());
    form->Q_TituloPagar->Cancel();
}

} // namespace
