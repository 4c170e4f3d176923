// The release detail: look-ups of the codes typed, the table and condition
// proposals, the unit table's lock, the warning mode of the bands, the two
// flag boxes and the searches with the release's keys bound.
#include "forms/base/C_PesquisaGlobal5.h"
#include "tests/orders/price_release/LiberacaoFixture.h"

using namespace vcl;
using namespace kaldo;
using liberacao::LiberacaoTest;

namespace {

// Runs the detail's exit handlers without showing the form: Nova gives the detail a row being
// inserted, a test writes a field as if typed and then calls the handler of the edit.
class DetalheTest : public LiberacaoTest {
protected:
    // A new release in the list's dataset, as the detail edits it.
    void Nova() {
        form->B_LocalizaClick(nullptr);
        form->MainTable->Insert();
        // The exit handlers read and fill this dataset, so it must be assigned before one of them
        // is called.
        D()->MainTable = form->MainTable;
    }
};

} // namespace

// The two codes treat 0 differently: for the agent it counts as not filled in, for the client it
// is searched like another number and refused as not registered.
TEST_F(DetalheTest, RepresentativeZeroIsIgnoredAndClientZeroIsLookedUp) {
    Nova();
    M("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(0);
    D()->DBEdit3Exit(nullptr);
    EXPECT_TRUE(M("CODIGO_REPRESENTANTE")->IsNull());
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(0);
    ui.ExpectMessage(mtWarning, QStringLiteral("Cliente não cadastrado!"));
    EXPECT_THROW(D()->DBEdit1Exit(nullptr), EAbort);

    // Entity 73011 is found but inactive, which gives an error of its own instead of the
    // unregistered warning.
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73011);
    ui.ExpectMessage(mtError,
                     QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(D()->DBEdit1Exit(nullptr), EAbort);
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73010);
    D()->DBEdit1Exit(nullptr);
    EXPECT_DOUBLE_EQ(M("CODIGO_CLIENTE")->AsFloat(), 7301);
    EXPECT_EQ(M("Cliente")->AsString(), QStringLiteral("AÇOUGUE BOM CORTE"));
}

TEST_F(DetalheTest, TableProposalSkipsACancelledDefaultAndTakesTheRepresentativesOnlyTable) {
    // The client's default, 7305, is cancelled and therefore passed over for 7303, the client's
    // other table. The agent's 7304 is present to show that the client's own table is preferred.
    Insert(QStringLiteral("kaldo_fin.cliente_tabela_preco"),
           {{"codigo_cliente", 7301}, {"sequencial_tabela_preco", 7305}, {"padrao", 1}});
    Insert(QStringLiteral("kaldo_fin.cliente_tabela_preco"),
           {{"codigo_cliente", 7301}, {"sequencial_tabela_preco", 7303}, {"padrao", 0}});
    Insert(QStringLiteral("kaldo_ven.tabela_preco_representante"),
           {{"codigo_representante", 7301}, {"sequencial_tabela_preco", 7304}});
    Nova();
    M("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(73020);
    D()->DBEdit3Exit(nullptr);
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73010);
    D()->DBEdit1Exit(nullptr);
    EXPECT_EQ(M("Número Tabela")->AsString(), QStringLiteral("3"));
    EXPECT_EQ(M("Tabela Preço")->AsString(), QStringLiteral("TABELA QUANTIDADE"));
    form->MainTable->Cancel();

    Run(QStringLiteral("delete from kaldo_fin.cliente_tabela_preco"));
    Nova();
    // With the client's tables deleted, the internal client code is set directly and the agent's
    // exit makes the proposal: 7304, his one table.
    M("CODIGO_CLIENTE")->SetAsFloat(7301);
    M("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(73020);
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73010);
    D()->DBEdit3Exit(nullptr);
    EXPECT_EQ(M("Número Tabela")->AsString(), QStringLiteral("4"));
    // The "CO" table registers only condition 60 for the product: it is the one proposal.
    EXPECT_EQ(M("CODIGO_CONDICAO_PAGAMENTO")->AsString(), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(M("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(), 7302);
    form->MainTable->Cancel();

    Insert(QStringLiteral("kaldo_ven.tabela_preco_representante"),
           {{"codigo_representante", 7301}, {"sequencial_tabela_preco", 7301}});
    Nova();
    M("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(73020);
    M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73010);
    D()->DBEdit3Exit(nullptr);
    EXPECT_TRUE(M("Número Tabela")->IsNull());   // two tables: none proposed
}

TEST_F(DetalheTest, ConditionProposalTakesTheOnlyOneElseTheMainOneElseNone) {
    Insert(QStringLiteral("kaldo_fin.cliente_tabela_preco"),
           {{"codigo_cliente", 7301}, {"sequencial_tabela_preco", 7301}, {"padrao", 1}});
    // Each call starts a fresh release, lets the client's exit propose table and condition, and
    // returns the condition's code. The code is read before Cancel because cancelling discards the
    // row.
    auto proposta = [this] {
        Nova();
        M("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(73020);
        M("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(73010);
        D()->DBEdit1Exit(nullptr);
        const QString c = M("CODIGO_CONDICAO_PAGAMENTO")->AsString();
        form->MainTable->Cancel();
        return c;
    };
    EXPECT_EQ(proposta(), QStringLiteral("30"));   // two pass, 30 is the main one
    // The changes add up from here: with no main condition left, 30 and 60 are equal candidates
    // and none is proposed. After 30 is deleted, 60 is proposed for being the one left, not for
    // being the main one.
    Run(QStringLiteral("update kaldo_fin.condicao_situacao set principal = 0"));
    EXPECT_EQ(proposta(), QString());
    Run(QStringLiteral("delete from kaldo_ven.tabela_preco_condicao where sequencial_condicao_pagamento = 7301"));
    EXPECT_EQ(proposta(), QStringLiteral("60"));
}

TEST_F(DetalheTest, AUnitTableClearsAndLocksTheConditionAndAConditionTableUnlocksIt) {
    Nova();
    M("CODIGO_CLIENTE")->SetAsFloat(7301);
    // The condition is filled in first, so the exit of the unit table has both its code and its
    // key to clear. Leaving the key behind would keep a condition that the user no longer sees.
    M("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("30"));
    M("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(7301);
    M("Número Tabela")->SetAsString(QStringLiteral("2"));
    D()->DBEdit5Exit(nullptr);
    EXPECT_TRUE(D()->DBEdit6->ReadOnly());
    EXPECT_EQ(D()->DBEdit6->Color(), clMenu);
    EXPECT_FALSE(D()->SpeedButton4->Enabled());
    EXPECT_FALSE(D()->CondicaoAtiva);
    EXPECT_TRUE(M("CODIGO_CONDICAO_PAGAMENTO")->IsNull());
    EXPECT_TRUE(M("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull());

    // Table 3 is priced by condition and by quantity, so its exit must undo the lock left by table
    // 2 and set the variation to 1, on which the quantity rules depend.
    M("Número Tabela")->SetAsString(QStringLiteral("3"));
    D()->DBEdit5Exit(nullptr);
    EXPECT_FALSE(D()->DBEdit6->ReadOnly());
    EXPECT_EQ(D()->DBEdit6->Color(), clWindow);
    EXPECT_TRUE(D()->QuantidadeAtiva);
    EXPECT_DOUBLE_EQ(M("VARIACAO_UNIDADE_VENDIDA")->AsFloat(), 1);

    M("Número Tabela")->SetAsString(QStringLiteral("77"));
    ui.ExpectMessage(mtWarning, QStringLiteral("Tabela de preço não cadastrada!"));
    EXPECT_THROW(D()->DBEdit5Exit(nullptr), EAbort);
}

TEST_F(DetalheTest, ConditionExitRefusesAConditionOutsideTheRulesAndClearsIt) {
    Nova();
    M("CODIGO_CLIENTE")->SetAsFloat(7301);
    M("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(7301);
    // Condition 90 exists but is not registered for table 7301. The refusal empties the code, the
    // key and the name together, so no part of the rejected choice can be saved.
    M("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("90"));
    ui.ExpectMessage(mtWarning, QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    EXPECT_THROW(D()->DBEdit6Exit(nullptr), EAbort);
    for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "Condição Pagamento"})
        EXPECT_TRUE(M(c)->IsNull()) << c;
    M("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("60"));
    D()->DBEdit6Exit(nullptr);
    EXPECT_EQ(M("Condição Pagamento")->AsString(), QStringLiteral("60 DIAS"));
}

// With no band and no permission, 10 to 8 is refused. Leaving the price field only warns: no
// exception is thrown, 8 stays in the field and the out-of-band flag remains 0.
TEST_F(DetalheTest, AWarningModeRefusalKeepsTheValue) {
    Nova();
    M("Preço Anterior")->SetAsFloat(10);
    M("Preço Liberado")->SetAsFloat(8);
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário não tem permissão para liberação de preço."));
    D()->DBEdit4Exit(nullptr);
    EXPECT_DOUBLE_EQ(M("Preço Liberado")->AsFloat(), 8);
    EXPECT_DOUBLE_EQ(M("LIBERADO_PRECO_FORA_ALCADA")->AsFloat(), 0);
    EXPECT_EQ(form->MainTable->State(), dsInsert);
}

TEST_F(DetalheTest, AFlagOfZeroZeroesItsAmountAndTheCloseThenAsks) {
    Liberacao(1, 7301, 7301, "2026-11-01", 10, 9);   // commission 3 with its flag 0
    form->B_LocalizaClick(nullptr);
    ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
        // Opening the edit already changed the row: the commission flag is 0, so the stored 3
        // becomes 0 and its edit is disabled. That change is why closing asks to save although the
        // user typed nothing.
        EXPECT_DOUBLE_EQ(M("COMISSAO")->AsFloat(), 0);
        EXPECT_FALSE(d.DBEdit7->Enabled());
        EXPECT_EQ(d.DBEdit7->Color(), clBtnFace);
        EXPECT_TRUE(d.DBEdit8->Enabled());   // the cost flag is 1
        EXPECT_DOUBLE_EQ(M("PRECO_CUSTO_LIBERADO")->AsFloat(), 5);
        EXPECT_TRUE(d.DBEdit3->ReadOnly());
        EXPECT_FALSE(d.SpeedButton2->Enabled());
        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    form->B_NovoClick(form->B_Altera);
    EXPECT_FALSE(D()->Ativo);
    // Answering no discards the zeroed amount, so the stored commission is still 3.
    EXPECT_EQ(Valor(QStringLiteral("select comissao::text from kaldo_ven.liberacao_preco")), QStringLiteral("3"));
}

TEST_F(DetalheTest, TheClientSearchBindsTheRepresentativeAndRunsTheExit) {
    Nova();
    M("CODIGO_REPRESENTANTE")->SetAsFloat(7301);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // The agent must be a bound parameter of the search, and the next check makes sure that
        // his number was not written into the SQL text.
        EXPECT_TRUE(p.Query->SQL().Text().contains(QStringLiteral(":CODIGO_REPRESENTANTE")));
        EXPECT_FALSE(p.Query->SQL().Text().contains(QStringLiteral("7301")));
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    D()->SpeedButton8Click(nullptr);
    // Accepting the search fills in the entity code and then runs the client's exit, which is
    // where the name comes from.
    EXPECT_DOUBLE_EQ(M("CODIGO_ENTIDADE_CLIENTE")->AsFloat(), 73010);
    EXPECT_EQ(M("Cliente")->AsString(), QStringLiteral("AÇOUGUE BOM CORTE"));

    M("CODIGO_REPRESENTANTE")->SetAsFloat(7302);   // an agent without clients
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 0);
        EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
    });
    D()->SpeedButton8Click(nullptr);
}

TEST_F(DetalheTest, TheListShownLocksAReleaseOfAnOrderItemAndF3OpensTheSearch) {
    Liberacao(1, 7301, 7301, "2026-11-01", 10, 9, 7399);
    Liberacao(2, 7301, 7301, "2026-11-02", 10, 9);
    // The lock on an order's release applies with the list shown. In the order's own entry the
    // list is not shown and the price panel of such a release stays enabled.
    form->Show();
    // Opens the release from the grid, notes whether the three panels are enabled and compares
    // them after the form has closed: all disabled for release 1, which belongs to item 7399, and
    // all enabled for release 2.
    auto panelsDoDetalhe = [&](double id) {
        std::vector<bool> habilitados;
        ASSERT_TRUE(form->MainTable->Locate(QStringLiteral("ID_LIBERACAO_PRECO"), id));
        ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
            for (TPanel* p : {d.Panel1, d.Panel2, d.Panel3}) habilitados.push_back(p->Enabled());
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        // Opening zeroes the commission of these releases, as its flag is 0, so B_Sair brings up
        // the question to save.
        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        form->B_NovoClick(form->DBGrid1);
        EXPECT_EQ(habilitados, std::vector<bool>(3, id != 1)) << id;
    };
    panelsDoDetalhe(1);
    panelsDoDetalhe(2);

    form->MainTable->Insert();
    D()->MainTable = form->MainTable;
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_TRUE(p.Query->SQL().Text().contains(QStringLiteral(":SEQUENCIAL_TABELA_PRECO")));
        EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
    });
    // Key handlers take the key by reference, so it has to be a variable and not the constant.
    Word f3 = VK_F3;
    D()->SpeedButton1->SetEnabled(true);   // as a new release's show leaves it
    D()->DBEdit2KeyDown(D()->DBEdit2, f3, TShiftState());
    D()->SpeedButton1->SetEnabled(false);
    D()->DBEdit2KeyDown(D()->DBEdit2, f3, TShiftState());   // a disabled button opens nothing
    form->MainTable->Cancel();
}
