// The payable title screens as a return holds them: a new title's defaults,
// with and without a return's credit, and the checks of its save.
#include "payables/titles/U_Titulo_Pagar.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <functional>
#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520 OR numero_titulo LIKE 'PG752%'",
    "DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 7520",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa IN (7520, 7521)",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (7520, 7521)",
};

class TituloPagarTest : public kaldo::test::ScreenTest<TF_Titulo_Pagar> {
protected:
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (7520, 'Pagar Teste'), (7521, 'Pagar Outra')"));
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7520),"
              " (upper(session_user), 7521)"));
        Run(Q("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (7520, 'Cliente Credor')"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7520)"));
    }
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    void Abre() {
        form->Q_TituloPagar->Close();
        form->Q_TituloPagar->ParamByName(Q("empresa")).SetAsFloat(0);
        form->Q_TituloPagar->ParamByName(Q("Chave")).SetAsFloat(0);
        form->Q_TituloPagar->Open();
    }
    std::string Um(const char* sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(Q(sql));
        q->Open();
        return q->IsEmpty() ? std::string("<none>") : q->Fields()[0]->AsString().toStdString();
    }
};

TEST_F(TituloPagarTest, TheSaveNeedsNumberSupplierDueDateAndAPositiveValue) {
    struct Caso {
        const char* nome;
        std::function<void(TDataSet*)> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"número", [](TDataSet* t) { t->FieldByName(Q("NUMERO_TITULO"))->Clear(); }, "Informe o número do título!"},
        {"fornecedor", [](TDataSet* t) { t->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7599); }, "Fornecedor não cadastrado!"},
        {"vencimento", [](TDataSet* t) { t->FieldByName(Q("DATA_VENCIMENTO"))->Clear(); }, "Informe a data de vencimento!"},
        {"valor", [](TDataSet* t) { t->FieldByName(Q("VALOR"))->SetAsFloat(0); }, "O valor do título deve ser maior que zero!"},
    };
    Abre();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        TDataSet* t = d.MainTable;
        EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7520);
        EXPECT_TRUE(d.B_Novo->Enabled());
        auto preenche = [t] {
            t->FieldByName(Q("NUMERO_TITULO"))->SetAsString(Q("PG7521"));
            t->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7520);
            t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 10);
            t->FieldByName(Q("VALOR"))->SetAsFloat(120.5);
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            preenche();
            c.estraga(t);
            ui.ExpectMessage(mtWarning, Q(c.mensagem));
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
            EXPECT_TRUE(d.nao_gravou);
            EXPECT_EQ(t->State(), dsInsert);
        }
        preenche();
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        EXPECT_FALSE(d.nao_gravou);
        ui.robot.Click(d.B_Sair);
    });
    form->B_NovoClick(nullptr);
    EXPECT_EQ(Um("SELECT numero_titulo || ':' || codigo_empresa || ':' || valor FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520"),
              "PG7521:7520:120.5");
}

// A return's title takes the return's company, its client as supplier and
// the credit, and offers no "Novo".
TEST_F(TituloPagarTest, AReturnsTitleTakesItsCompanySupplierAndValue) {
    Abre();
    form->utiliza_devolucao = true;
    form->v_EmpresaDevolucao = 7521;
    form->v_ClienteDevolucao = 7520;
    form->v_ValorDevolucao = 87.25;
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    d->MainTable = form->Q_TituloPagar;
    form->Q_TituloPagar->Append();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        TDataSet* t = e.MainTable;
        EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7521);
        EXPECT_EQ(t->FieldByName(Q("CODIGO_FORNECEDOR"))->AsFloat(), 7520);
        EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR"))->AsFloat(), 87.25);
        EXPECT_EQ(e.Lb_Fornecedor->Caption(), Q("Cliente Credor"));
        EXPECT_FALSE(e.B_Novo->Enabled());
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    });
    d->ShowModal();
    EXPECT_TRUE(d->nao_gravou);
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520"), "0");
}

} // namespace
