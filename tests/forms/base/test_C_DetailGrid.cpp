// The record editor protocol of both families against the real server, on a
// sample editor over a stand-in table: the transaction around a save and a
// delete, OnCommit inside it, the read-only mode of a user without the update
// right and its restoring, the close question, and rights refused from code.
#include "tests/forms/base/AmostraCadastro.h"

#include "forms/base/C_DetailGrid7.h"
#include "platform/lang/siLang.h"
#include "platform/ui/TestUi.h"

using namespace vcl;
using namespace kaldo;
using namespace amostra;
using vcl::test::TestUi;

namespace {

// The full stop is part of what the box shows: the exception text "Histórico recusado" below is
// likewise expected with one at its end.
const QString kViolacao =
    QStringLiteral("new row for relation \"amostra_cadastro\" violates check constraint \"amostra_valor_positivo\".");

// Lets one test body run on either editor type F. The two differ in how a delete is called, which
// Exclui hides.
template <class F>
class EditorTest : public CadastroTest {
protected:
    // The tests declare the editor after the caller whose data source it uses, so it is destroyed
    // before that caller.
    std::unique_ptr<F, TFormFree> Editor(TDataSource* ds) {
        return std::unique_ptr<F, TFormFree>(CreateForm<F>(Application, ds));
    }
    // The transaction the session is in (for telling two saves apart).
    QString Transacao() {
        // The server gives the same number throughout one transaction and a new one in the next,
        // so equal texts mean the same transaction.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("select txid_current()::text as t"));
        q.Open();
        return q.FieldByName(QStringLiteral("T"))->AsString();
    }
    // Has no general body: an editor type added to the list below needs its own specialization, or
    // the tests do not link.
    static void Exclui(F& f, TQuery* q);
};

template <>
void EditorTest<TF_AmostraDetalhe2>::Exclui(TF_AmostraDetalhe2& f, TQuery* q) { f.ExcluiRegistro(q); }
// With true this editor asks the question itself, as the other one does, so the tests can expect
// the same dialog from both.
template <>
void EditorTest<TF_AmostraDetalhe5>::Exclui(TF_AmostraDetalhe5& f, TQuery* q) { f.ExcluiRegistro(q, true, 0); }

using Editores = ::testing::Types<TF_AmostraDetalhe2, TF_AmostraDetalhe5>;
// Each TYPED_TEST below runs once per type in this list.
TYPED_TEST_SUITE(EditorTest, Editores);

} // namespace

// A value of -3 breaks the table's check, so the first save fails on the server. The test then
// looks at what is left in the transaction, the query, the edits and the table before it corrects
// the value and saves again.
TYPED_TEST(EditorTest, AFailingSaveRollsBackKeepsTheTypingAndTheEditStateAndTheNextSaveCommits) {
    // A row not yet stored is still an insert on the retry, though it is back
    // in edit state: a user who may insert but not update stores it too.
    for (const int semUpdate : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "NO_UPDATE " << semUpdate);
        // The first pass stores code 4, so the second needs the original three rows back.
        this->InsertRows();
        // The arguments stand for insert, update and delete in that order, and a 1 withholds the
        // right.
        this->Direitos(0, semUpdate, 0);
        TComponent donos;
        typename CadastroTest::Chamador c(&donos);
        auto ed = this->Editor(c.DS);
        TestUi& ui = this->ui;
        // The expectation is set before NovoRegistro because that call shows the editor modally
        // and returns after it has closed; the checks below it therefore see the final state.
        ui.ExpectModal<TypeParam>([&](TypeParam& f) {
            EXPECT_EQ(c.Q->State(), dsInsert);
            EXPECT_TRUE(ui.robot.Type(f.edtCodigo, QStringLiteral("4")).Ok());
            EXPECT_TRUE(ui.robot.Type(f.edtNome, QStringLiteral("DEPÓSITO NOVO")).Ok());
            EXPECT_TRUE(ui.robot.Type(f.edtValor, QStringLiteral("-3")).Ok());
            ui.ExpectMessageBox(kViolacao, QString());
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Failed());
            // The rollback is complete by the time the click returns, so no transaction stays open
            // while the user corrects the value.
            EXPECT_FALSE(this->db->InTransaction());
            EXPECT_EQ(c.Q->State(), dsEdit);
            EXPECT_EQ(c.Q->UpdateStatus(), usInserted);
            EXPECT_TRUE(c.Q->UpdatesPending());
            // The typing must survive in both places: in the edit the user sees and in the field
            // that the retry will send.
            EXPECT_EQ(f.edtNome->Text(), QStringLiteral("DEPÓSITO NOVO"));
            EXPECT_EQ(c.Q->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("DEPÓSITO NOVO"));
            EXPECT_DOUBLE_EQ(c.Q->FieldByName(QStringLiteral("VALOR"))->AsFloat(), -3);
            EXPECT_EQ(this->Coluna("codigo"), (QStringList{"1", "2", "3"}));
            // A result other than mrNone would close the editor and take the typing with it.
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_TRUE(ui.robot.TypeOver(f.edtValor, QStringLiteral("7,5")).Ok());
            EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
        });
        ed->NovoRegistro(c.Q);
        EXPECT_EQ(this->Coluna("codigo"), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(this->Coluna("nome").last(), QStringLiteral("DEPÓSITO NOVO"));
        // "7,5" is typed with a decimal comma; the table gives it back with a point and two
        // decimals.
        EXPECT_EQ(this->Coluna("valor").last(), QStringLiteral("7.50"));
        EXPECT_FALSE(c.Q->UpdatesPending());
        EXPECT_EQ(c.Q->State(), dsBrowse);
        EXPECT_FALSE(this->db->InTransaction());
        EXPECT_TRUE(ui.Done());
    }
}

// The handler writes a history row and then fails, so the rollback has to undo two writes: the
// renamed client and the history. The retry must leave exactly one of each.
TYPED_TEST(EditorTest, AFailureInOnCommitUndoesEverythingAndTheRetryRunsInANewTransaction) {
    TComponent donos;
    typename CadastroTest::Chamador c(&donos);
    auto ed = this->Editor(c.DS);
    QStringList transacoes;
    // The first call finds 1 and throws, the second finds 0 and passes.
    int falhas = 1;
    ed->OnCommit = [&](bool excluindo) {
        EXPECT_FALSE(excluindo);
        // Taken inside the handler, so it names the transaction of the save that is running.
        transacoes << this->Transacao();
        // Written before the throw, so that there is a row for the rollback to remove.
        this->db->Execute(QStringLiteral("insert into amostra_historico values (2, 'alterado')"));
        if (falhas-- > 0) throw Exception(QStringLiteral("Histórico recusado"));
    };
    TestUi& ui = this->ui;
    c.Q->Locate(QStringLiteral("CODIGO"), 2);
    ui.ExpectModal<TypeParam>([&](TypeParam& f) {
        EXPECT_TRUE(ui.robot.TypeOver(f.edtNome, QStringLiteral("BOI MAGRO")).Ok());
        ui.ExpectMessageBox(QStringLiteral("Histórico recusado."), QString());
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Failed());
        EXPECT_EQ(this->Coluna("nome"), (QStringList{"AÇOUGUE CENTRAL", "BOI GORDO", "CASA DE CARNES"}));
        EXPECT_TRUE(this->Coluna("texto", "amostra_historico", "texto").isEmpty());
        EXPECT_EQ(c.Q->State(), dsEdit);
        // Nothing is typed again: the second save sends the name kept from the first attempt.
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    ed->AlteraRegistro(c.Q);
    EXPECT_EQ(this->Coluna("nome")[1], QStringLiteral("BOI MAGRO"));
    // A single entry shows that the history row of the failed attempt did not survive.
    EXPECT_EQ(this->Coluna("texto", "amostra_historico", "texto"), QStringList{"alterado"});
    // Stops the test here when the handler did not run twice, as the next line reads both entries.
    ASSERT_EQ(transacoes.size(), 2);
    EXPECT_NE(transacoes[0], transacoes[1]);
}

// The read-only mode records the states of the controls before it disables them, and the next new
// row gets them back. The test shows the row twice without the right, then opens a new row with
// it.
TYPED_TEST(EditorTest, WithoutTheUpdateRightTheRowIsShownReadOnlyUntilTheNextNewRow) {
    TComponent donos;
    typename CadastroTest::Chamador c(&donos);
    auto ed = this->Editor(c.DS);
    TestUi& ui = this->ui;
    this->Direitos(0, 1, 0);
    // Makes the state to be recorded a known one: the last part expects this button enabled again.
    ed->B_Novo->SetEnabled(true);
    // Two read-only showings in a row: the second disables again, and the
    // states recorded by the first are the ones the new row gets back.
    for (const char* mostra : {"first read-only showing", "second read-only showing"}) {
        SCOPED_TRACE(mostra);
        ui.ExpectModal<TypeParam>([&](TypeParam& f) {
            // The casts give the list one element type, the common base of the two buttons.
            for (TControl* b : {static_cast<TControl*>(f.B_Novo), static_cast<TControl*>(f.B_Grava)})
                EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
            // The ways out stay usable, or the read-only editor could not be left by button or
            // menu.
            EXPECT_TRUE(f.B_Sair->Enabled());
            for (TMenuItem* m : {f.Novo1, f.Grava1, f.Adiciona1, f.Modifica1, f.Exclui1}) EXPECT_FALSE(m->Enabled());
            EXPECT_TRUE(f.Sair1->Enabled());
            EXPECT_TRUE(f.grdHistorico->ReadOnly());
            // The row can be typed over; nothing can save it and closing asks nothing.
            EXPECT_TRUE(ui.robot.TypeOver(f.edtNome, QStringLiteral("DIGITADO")).Ok());
            EXPECT_TRUE(ui.robot.PressKey(VK_ESCAPE).Ok());
        });
        ed->AlteraRegistro(c.Q);
        EXPECT_EQ(c.Q->State(), dsBrowse);
        // The typed "DIGITADO" is gone from the query as well as absent from the table.
        EXPECT_EQ(c.Q->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("AÇOUGUE CENTRAL"));
        EXPECT_EQ(this->Coluna("nome")[0], QStringLiteral("AÇOUGUE CENTRAL"));
        // The form, B_Novo, B_Grava, the six menu items but Sair1 and the grid.
        EXPECT_EQ(ed->SavedObjectsCount(), 1 + 2 + 6 + 1);
        // The editor must not leave a show handler behind on the form once the showing is over.
        EXPECT_FALSE(ed->OnShow);
    }

    this->Direitos(0, 0, 0);
    // Read before the showing, so that the difference below counts this one alone.
    const int mostrado = ed->mostrado;
    ui.ExpectModal<TypeParam>([&](TypeParam& f) {
        EXPECT_TRUE(f.B_Novo->Enabled());
        EXPECT_TRUE(f.B_Grava->Enabled());
        for (TMenuItem* m : {f.Novo1, f.Grava1, f.Adiciona1, f.Modifica1, f.Exclui1}) EXPECT_TRUE(m->Enabled());
        EXPECT_FALSE(f.grdHistorico->ReadOnly());
        // With the right back, typing makes closing ask again; the answer No keeps the table at
        // three rows.
        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Type(f.edtNome, QStringLiteral("X")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed->NovoRegistro(c.Q);
    // The recorded states are used up by the restoring, so a later read-only showing records
    // afresh.
    EXPECT_EQ(ed->SavedObjectsCount(), 0);
    EXPECT_EQ(ed->mostrado, mostrado + 1);
    EXPECT_EQ(this->Coluna("codigo").size(), 3);
}

// Whether closing asks depends on two things: something was typed, and the user may update. Each
// case gives both, the answer and the name the table must hold afterwards.
TYPED_TEST(EditorTest, TheCloseQuestion) {
    const struct {
        const char* caso;
        bool digita;
        // Passed on as the second argument of Direitos, so 1 means that the right is withheld.
        int direitoUpdate;
        int resposta;   // -1: no question
        const char* nomeGravado;
    } casos[] = {
        {"nothing typed", false, 0, -1, "BOI GORDO"},
        {"typed, Yes saves", true, 0, mrYes, "NOVO NOME"},
        {"typed, No discards", true, 0, mrNo, "BOI GORDO"},
        {"typed, Cancel stays open with the typing, then No", true, 0, mrCancel, "BOI GORDO"},
        {"typed without the update right: no question", true, 1, -1, "BOI GORDO"},
    };
    TestUi& ui = this->ui;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case on the rows as the fixture writes them.
        this->InsertRows();
        TComponent donos;
        typename CadastroTest::Chamador c(&donos);
        auto ed = this->Editor(c.DS);
        this->Direitos(0, caso.direitoUpdate, 0);
        c.Q->Locate(QStringLiteral("CODIGO"), 2);
        ui.ExpectModal<TypeParam>([&](TypeParam& f) {
            if (caso.digita) {
                EXPECT_TRUE(ui.robot.TypeOver(f.edtNome, QStringLiteral("NOVO NOME")).Ok());
            }
            const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
            // Yes and No both end the editor, while Cancel has to be offered as the way back to
            // it.
            if (caso.resposta >= 0) ui.ExpectConfirm(pergunta, caso.resposta).WithButtons(mbYesNoCancel);
            EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
            // After Cancel the editor is still open with its typing, so the case needs a second
            // question, answered No, to end.
            if (caso.resposta == mrCancel) {
                EXPECT_EQ(f.ModalResult(), mrNone);
                EXPECT_EQ(f.edtNome->Text(), QStringLiteral("NOVO NOME"));
                EXPECT_EQ(c.Q->State(), dsEdit);
                ui.ExpectConfirm(pergunta, mrNo);
                EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
            }
        });
        ed->AlteraRegistro(c.Q);
        EXPECT_EQ(this->Coluna("nome")[1], QString::fromUtf8(caso.nomeGravado));
        EXPECT_EQ(c.Q->State(), dsBrowse);
        // Holds for the discarded cases too: a change left pending could be sent by a later save.
        EXPECT_FALSE(c.Q->UpdatesPending());
    }
}

// The button saves the current row and opens the next one without closing the editor, so one
// showing handles two rows.
TYPED_TEST(EditorTest, NovoSavesTheRowInsertsTheNextAndRunsTheShowHandlerAgain) {
    TComponent donos;
    typename CadastroTest::Chamador c(&donos);
    auto ed = this->Editor(c.DS);
    TestUi& ui = this->ui;
    int saidas = 0;
    // Counts how often the name edit is left, to catch a handler that runs twice or is skipped
    // when the button is clicked.
    ed->edtNome->OnExit = [&](TObject*) { ++saidas; };
    ui.ExpectModal<TypeParam>([&](TypeParam& f) {
        const int mostrado = f.mostrado;
        EXPECT_TRUE(f.edtNome->Focused());
        EXPECT_TRUE(ui.robot.Type(f.edtCodigo, QStringLiteral("7")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.edtNome, QStringLiteral("SETE")).Ok());
        // The name edit has the focus at first, so typing in the code edit already left it once;
        // the count starts again here.
        saidas = 0;
        // The focused edit's exit handler runs once and its value reaches the row.
        EXPECT_TRUE(ui.robot.Click(f.B_Novo).Ok());
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(f.mostrado, mostrado + 1);
        // The query stands on the next new row while the saved one is already in the table.
        EXPECT_EQ(c.Q->State(), dsInsert);
        EXPECT_EQ(this->Coluna("nome").last(), QStringLiteral("SETE"));
        // Nothing was typed in the second new row, so leaving drops it without a question and the
        // table gains code 7 alone.
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed->NovoRegistro(c.Q);
    EXPECT_EQ(c.Q->State(), dsBrowse);
    EXPECT_EQ(this->Coluna("codigo"), (QStringList{"1", "2", "3", "7"}));
}

// Grava and the delete are called directly here, without the buttons that the read-only mode
// disables, so the methods must check the rights themselves.
TYPED_TEST(EditorTest, RightsRefuseASaveOrADeleteCalledFromCode) {
    TComponent donos;
    typename CadastroTest::Chamador c(&donos);
    auto ed = this->Editor(c.DS);
    TestUi& ui = this->ui;
    // Grava takes no table and the editor has not been shown with one, so the test names it.
    ed->MainTable = c.Q;

    // Each step withholds one right and leaves the other two, so the warning shows which right was
    // checked.
    this->Direitos(0, 1, 0);
    c.Q->Edit();
    c.Q->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("DE CÓDIGO"));
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para alterar registros nesta tela."));
    // The user sees the warning, and the caller gets EAbort, the exception that ends an action
    // without a further message.
    EXPECT_THROW(ed->Grava(), EAbort);
    // The refused change is still in the query, and has to be dropped before the next step inserts
    // a row.
    c.Q->Cancel();

    this->Direitos(1, 0, 0);
    c.Q->Insert();
    c.Q->FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(9);
    c.Q->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("NOVE"));
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para incluir registros nesta tela."));
    EXPECT_THROW(ed->Grava(), EAbort);
    c.Q->Cancel();

    // The warning is the one dialog expected here: the right is checked before the delete question
    // is asked.
    this->Direitos(0, 0, 1);
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para excluir registros nesta tela."));
    EXPECT_THROW(this->Exclui(*ed, c.Q), EAbort);

    EXPECT_EQ(this->Coluna("nome"), (QStringList{"AÇOUGUE CENTRAL", "BOI GORDO", "CASA DE CARNES"}));
    EXPECT_FALSE(this->db->InTransaction());
    EXPECT_FALSE(c.Q->UpdatesPending());

    // A right that cannot be read refuses: the editor is not shown.
    this->db->Execute(QStringLiteral("select set_config('kaldo.no_update', 'sim', false)"));
    // The caller gets the database error and not the EAbort of a refusal. The false in set_config
    // keeps the value beyond the current transaction, so the save below meets it too.
    EXPECT_THROW(ed->AlteraRegistro(c.Q), EDBEngineError);
    EXPECT_THROW(ed->Grava(), EDBEngineError);
}

// Three deletes of the same row: one answered No, one that fails inside OnCommit and one that
// succeeds. After the first two the query and the table must still agree on three rows.
TYPED_TEST(EditorTest, ADeleteAnsweredNoChangesNothingAndAFailingDeleteIsUndone) {
    TComponent donos;
    typename CadastroTest::Chamador c(&donos);
    auto ed = this->Editor(c.DS);
    TestUi& ui = this->ui;
    int commits = 0;
    // The handler reads this through its reference, so clearing it later lets the last delete
    // pass.
    bool falha = true;
    ed->OnCommit = [&](bool excluindo) {
        EXPECT_TRUE(excluindo);
        ++commits;
        if (falha) throw Exception(QStringLiteral("Exclusão recusada"));
    };
    const QString pergunta = QStringLiteral("Deseja excluir registro?");
    c.Q->Locate(QStringLiteral("CODIGO"), 2);
    ui.ExpectConfirm(pergunta, mrNo).WithButtons(mbYesNo);
    this->Exclui(*ed, c.Q);
    // An answer of No ends the delete before OnCommit is reached.
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(this->Valores(c.Q), (QStringList{"1", "2", "3"}));

    ui.ExpectConfirm(pergunta, mrYes);
    // A delete called from code hands the handler's exception to its caller.
    EXPECT_THROW(this->Exclui(*ed, c.Q), Exception);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(this->db->InTransaction());
    // The query had already given up the row, or was about to, so it is checked apart from the
    // table: code 2 must be back in its place.
    EXPECT_EQ(this->Valores(c.Q), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(c.Q->UpdatesPending());
    EXPECT_EQ(this->Coluna("codigo"), (QStringList{"1", "2", "3"}));

    falha = false;
    // Finds the row again, so the test does not depend on where the undone delete left the cursor.
    c.Q->Locate(QStringLiteral("CODIGO"), 2);
    ui.ExpectConfirm(pergunta, mrYes);
    this->Exclui(*ed, c.Q);
    EXPECT_EQ(this->Coluna("codigo"), (QStringList{"1", "3"}));
    EXPECT_EQ(this->Valores(c.Q), (QStringList{"1", "3"}));
    EXPECT_FALSE(c.Q->UpdatesPending());
}

// With false as the second argument the editor asks nothing and takes the third as the answer
// already given.
TEST_F(CadastroTest, TheNewerEditorDeletesWithoutTheQuestionOnlyForTheAnswerYes) {
    TComponent donos;
    Chamador c(&donos);
    auto ed = std::unique_ptr<TF_AmostraDetalhe5, TFormFree>(CreateForm<TF_AmostraDetalhe5>(Application, c.DS));
    int commits = 0;
    ed->OnCommit = [&](bool) { ++commits; };
    // Taken before the calls, so an unchanged count shows that none of them set a savepoint.
    const long long savepoints = db->SavepointCount();
    // Any answer but Yes does nothing, with or without the delete right: the
    // right refuses only a delete that would go ahead.
    for (int semDelete : {0, 1}) {
        Direitos(0, 0, semDelete);
        // mrOk and 0 are included because a test for "not No" or "not Cancel" would let them
        // delete.
        for (int retorno : {mrNo, mrCancel, mrOk, 0}) {
            SCOPED_TRACE(testing::Message() << "NO_DELETE " << semDelete << " Retorno " << retorno);
            EXPECT_NO_THROW(ed->ExcluiRegistro(c.Q, false, retorno));
            EXPECT_EQ(commits, 0);
        }
    }
    EXPECT_EQ(db->SavepointCount(), savepoints);
    EXPECT_EQ(Coluna("codigo").size(), 3);
    // No dialog appeared in the eight calls, not even the warning about the right.
    EXPECT_TRUE(ui.Transcript().empty());
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para excluir registros nesta tela."));
    // The loop ended with the delete right withheld, so the answer Yes now meets the refusal.
    EXPECT_THROW(ed->ExcluiRegistro(c.Q, false, mrYes), EAbort);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(Coluna("codigo").size(), 3);
    EXPECT_TRUE(ui.Done());
    Direitos(0, 0, 0);
    ed->ExcluiRegistro(c.Q, false, mrYes);
    EXPECT_EQ(commits, 1);
    // The query was not moved, so the deleted row is its first, code 1.
    EXPECT_EQ(Coluna("codigo"), (QStringList{"2", "3"}));
    EXPECT_TRUE(ui.Done());
}

// The language is changed after the editor was created, so the texts have to follow it in an
// existing form and not just at creation.
TEST_F(CadastroTest, TheNewerEditorsQuestionsFollowTheLanguage) {
    TComponent donos;
    Chamador c(&donos);
    auto ed = std::unique_ptr<TF_AmostraDetalhe5, TFormFree>(CreateForm<TF_AmostraDetalhe5>(Application, c.DS));
    // The editor follows the library's language.
    TsiLangDispatcher* idiomas = DataModule_Library->siLangDispatcher_Main;
    ASSERT_EQ(ed->siLang_F_DetailGrid5->Dispatcher(), idiomas);
    idiomas->SetActiveLanguage(2);
    // The answer No keeps the row, which the second half still needs to open.
    ui.ExpectConfirm(QStringLiteral("Desea borrar el registro?"), mrNo);
    ed->ExcluiRegistro(c.Q, true, 0);
    idiomas->SetActiveLanguage(3);
    ui.ExpectModal<TF_AmostraDetalhe5>([&](TF_AmostraDetalhe5& f) {
        EXPECT_TRUE(ui.robot.TypeOver(f.edtNome, QStringLiteral("OTHER")).Ok());
        ui.ExpectConfirm(QStringLiteral("Do you save record?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed->AlteraRegistro(c.Q);
    // The dispatcher belongs to the library's shared data module, so the language is put back for
    // the tests that follow.
    idiomas->SetActiveLanguage(1);
}

// Consulting disables saving even though no right is withheld here, and the disabling must end
// with the showing.
TEST_F(CadastroTest, ConsultingARowDisablesSavingAndGivesTheButtonsBack) {
    TComponent donos;
    Chamador c(&donos);
    auto ed2 = std::unique_ptr<TF_AmostraDetalhe2, TFormFree>(CreateForm<TF_AmostraDetalhe2>(Application, c.DS));
    auto ed5 = std::unique_ptr<TF_AmostraDetalhe5, TFormFree>(CreateForm<TF_AmostraDetalhe5>(Application, c.DS));
    // Disabled beforehand, so that putting the old state back can be told from simply enabling the
    // button.
    ed5->B_Novo->SetEnabled(false);
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) {
        EXPECT_FALSE(f.B_Grava->Enabled());
        EXPECT_FALSE(f.B_Novo->Enabled());
        EXPECT_FALSE(f.Grava1->Enabled());
        EXPECT_FALSE(f.Novo1->Enabled());
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed2->ConsultaRegistro(c.Q);
    ui.ExpectModal<TF_AmostraDetalhe5>([&](TF_AmostraDetalhe5& f) {
        EXPECT_FALSE(f.B_Grava->Enabled());
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed5->ConsultaRegistro(c.Q);
    // Unlike the read-only mode above, this one gives the buttons back as soon as the editor
    // closes, without waiting for a new row.
    EXPECT_TRUE(ed2->B_Novo->Enabled());
    EXPECT_TRUE(ed2->Grava1->Enabled());
    // The newer editor puts back what it found.
    EXPECT_FALSE(ed5->B_Novo->Enabled());
    EXPECT_TRUE(ed5->B_Grava->Enabled());
    EXPECT_EQ(c.Q->State(), dsBrowse);
}

// Adds 600 buttons to the form, so that the record of saved states has to hold more than 512
// entries without losing one.
TEST_F(CadastroTest, TheReadOnlyModeRecordsEveryControlPastFiveHundredAndTwelve) {
    TComponent donos;
    Chamador c(&donos);
    auto ed = std::unique_ptr<TF_AmostraDetalhe2, TFormFree>(CreateForm<TF_AmostraDetalhe2>(Application, c.DS));
    std::vector<TSpeedButton*> botoes;
    for (int i = 0; i < 600; ++i) {
        auto* b = new TSpeedButton(ed.get());
        b->SetParent(ed->Panel_ToolBar);
        // Hidden buttons are recorded as well, as the count below shows.
        b->SetVisible(false);
        // Even ones are enabled and odd ones disabled, so a restore that enabled them all, or
        // mixed up their order, would be noticed.
        b->SetEnabled(i % 2 == 0);
        botoes.push_back(b);
    }
    Direitos(0, 1, 0);
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) {
        for (TSpeedButton* b : botoes) EXPECT_FALSE(b->Enabled());
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    ed->AlteraRegistro(c.Q);
    // The ten controls of the plain form and the 600 added here make 610.
    EXPECT_EQ(ed->SavedObjectsCount(), 1 + 2 + 6 + 1 + 600);
    Direitos(0, 0, 0);
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) { EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok()); });
    // The new row, with the right back, is what restores the states; the loop below then checks
    // them one by one.
    ed->NovoRegistro(c.Q);
    for (int i = 0; i < 600; ++i) EXPECT_EQ(botoes[static_cast<size_t>(i)]->Enabled(), i % 2 == 0) << i;
}

// The menu items "Novo" and "Grava" (Insert, Ctrl+S) click their buttons only
// while those are usable, in the first two base families: a screen that
// disables "&Novo" or "&Grava" is not bypassed by its shortcut. The third
// family's menu clicks them in any state.
namespace {

// How often each button's handler ran since the last reset.
struct Contagem {
    int novo = 0, grava = 0;
};

// Replaces the click handlers by counters and then clicks the menu items with the buttons usable,
// disabled and hidden. With sempre the click must arrive in all three states.
template <class F>
void ConfereMenuDosBotoes(const char* familia, bool sempre = false) {
    SCOPED_TRACE(familia);
    std::unique_ptr<F, TFormFree> f(CreateForm<F>(Application));
    Contagem n;
    f->B_Novo->OnClick = [&](TObject*) { ++n.novo; };
    // A form type without Grava1 is checked for the new-row button alone; the condition is settled
    // when the template is compiled.
    if constexpr (requires { f->Grava1; }) f->B_Grava->OnClick = [&](TObject*) { ++n.grava; };
    struct Estado {
        bool habilitado, visivel;
        int cliques;
    };
    // One state is usable and each of the others takes away one condition, so a menu that checked
    // just Enabled or just Visible would fail.
    for (const Estado& e : {Estado{true, true, 1}, Estado{false, true, 0}, Estado{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "habilitado " << e.habilitado << " visível " << e.visivel);
        const int cliques = sempre ? 1 : e.cliques;
        // Starts each state from zero, so a click counted in the first cannot hide a missing or
        // extra one later.
        n = {};
        f->B_Novo->SetEnabled(e.habilitado);
        f->B_Novo->SetVisible(e.visivel);
        // The menu item is clicked directly, so the button's own reaction to the mouse plays no
        // part.
        f->Novo1->Click();
        EXPECT_EQ(n.novo, cliques);
        if constexpr (requires { f->Grava1; }) {
            f->B_Grava->SetEnabled(e.habilitado);
            f->B_Grava->SetVisible(e.visivel);
            f->Grava1->Click();
            EXPECT_EQ(n.grava, cliques);
        }
    }
}

// Supplies the screen test environment; the forms under test are created by ConfereMenuDosBotoes
// itself.
class MenuDosBotoesTest : public kaldo::test::ScreenTest<TForm> {};

} // namespace

TEST_F(MenuDosBotoesTest, NovoAndGravaActOnlyWhileTheirButtonsAreUsableSaveInTheThirdFamily) {
    ConfereMenuDosBotoes<TF_DetailGrid2>("TF_DetailGrid2");
    ConfereMenuDosBotoes<TF_DetailGrid5>("TF_DetailGrid5");
    // The third family's menu clicks its buttons in any state (its one screen hides both).
    ConfereMenuDosBotoes<TCF_DetailGrid7>("TCF_DetailGrid7", true);
    // The entry grids follow the same rule as the first two detail grids, so they run without the
    // exception made for the third family.
    ConfereMenuDosBotoes<TF_EntryGrid2>("TF_EntryGrid2");
    ConfereMenuDosBotoes<TF_EntryGrid5>("TF_EntryGrid5");
}
