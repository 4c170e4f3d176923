// The remarks editor of the centre: one note, several with the question,
// a cancelled note read-only, incoming notes, a failing write.
#include "edoc/dialogs/U_eDocObservacao.h"
#include "tests/edoc/CancelamentoFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

const QString kVarias = QStringLiteral(
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\rCofirma a operação?");

class Observacoes : public CancelamentoTest {
protected:
    // The trigger depends on the function and has to be dropped first. Doing it here also covers a
    // test that fails halfway, and IF EXISTS covers the tests that never create them.
    void TearDown() override {
        Exec("DROP TRIGGER IF EXISTS teste_falha_observacao ON kaldo_mat.nota_saida");
        Exec("DROP FUNCTION IF EXISTS public.teste_falha_observacao()");
        CancelamentoTest::TearDown();
    }
    // Notes 1..n in typing, the Romaneio tab with `marcadas` ticked.
    void Prepara(int n, const std::vector<int>& marcadas, const std::string& situacao = "D") {
        EdocTest::Notas(1001, 1, 1, n, situacao);
        // Every note gets the same known text, which Edita expects to find when the editor opens.
        Exec("UPDATE kaldo_mat.nota_saida SET observacoes_corpo = 'Entregar pela manhã'");
        Lista(14, 1001);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        f->Q_Romaneio->Open();
        TQuery* q = f->Q_Romaneio;
        // Writes 0 as well as 1, so no row keeps an earlier tick: with n = 3 and {1, 3}, sel
        // becomes 1, 0, 1.
        for (q->First(); !q->Eof(); q->Next()) {
            const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
            q->Edit();
            q->FieldByName(QStringLiteral("sel"))->SetAsInteger(
                std::find(marcadas.begin(), marcadas.end(), id) != marcadas.end() ? 1 : 0);
            q->Post();
        }
    }
    void Observa() {
        try {
            // The handler may leave through EAbort after a refusal, which counts as a normal end.
            // Any other exception goes on and fails the test.
            Form()->btnObservacoesRomaneioClick(nullptr);
        } catch (const EAbort&) {
        }
    }
    std::string Corpo(int id) {
        // The marker keeps a NULL remark apart from an empty one.
        return Sql1("SELECT COALESCE(observacoes_corpo, '<null>') FROM kaldo_mat.nota_saida WHERE id_nota_fiscal = " +
                    std::to_string(id));
    }
    // The editor with its text replaced and saved.
    void Edita(const QString& texto, const std::function<void()>& depois = {}) {
        // Only queues the script: it runs when the editor opens inside Observa, so Edita has to be
        // called first. The text and the callback are captured by value because they are used
        // after Edita has returned.
        ui.ExpectModal<TF_eDocObservacao>([this, texto, depois](TF_eDocObservacao& d) {
            EXPECT_EQ(d.DBMemo1->Text(), QStringLiteral("Entregar pela manhã"));
            ui.robot.Focus(d.DBMemo1);
            // Ctrl+A selects the old text, so that typing replaces it instead of adding to it.
            ui.robot.PressKey(d.DBMemo1, 'A', TShiftState() << ssCtrl);
            ui.robot.Type(d.DBMemo1, texto);
            // Runs before the save click, because that click raises the question or the error and
            // their expectations must already be queued.
            if (depois) depois();
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        });
    }
};

} // namespace

TEST_F(Observacoes, OneNoteIsWrittenWithoutAQuestion) {
    Prepara(2, {1});
    // The picture is taken inside the callback, as the form exists only while the editor is open.
    Edita(QStringLiteral("Entregar à tarde"), [this] { FotoTela(*F_eDocObservacao, QStringLiteral("F_eDocObservacao.png")); });
    Observa();
    EXPECT_EQ(Corpo(1), "Entregar à tarde");
    // Note 2 is listed but not ticked, so it shows that the write is limited to the selection.
    EXPECT_EQ(Corpo(2), "Entregar pela manhã");
    EXPECT_EQ(F_eDocObservacao, nullptr);
}

TEST_F(Observacoes, SeveralNotesAskAndNoWritesNothing) {
    Prepara(3, {1, 2, 3});
    Edita(QStringLiteral("Entregar à tarde"), [this] { ui.ExpectMessageBox(kVarias, QStringLiteral("Atenção"), IDNO); });
    Observa();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Corpo(i), "Entregar pela manhã") << i;
    // The second round starts from the old text, which Edita checks again, so the refused round
    // cannot have written anything.
    Edita(QStringLiteral("Entregar à tarde"), [this] { ui.ExpectMessageBox(kVarias, QStringLiteral("Atenção"), IDYES); });
    Observa();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Corpo(i), "Entregar à tarde") << i;
}

TEST_F(Observacoes, ACancelledNoteIsReadOnlyAndAuthorisedOnesAreRefused) {
    Prepara(1, {1}, "C");
    ui.ExpectModal<TF_eDocObservacao>([this](TF_eDocObservacao& d) {
        EXPECT_TRUE(d.DBMemo1->ReadOnly());
        // The save button still works on a read-only note, but the remark stays as it was.
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    Observa();
    EXPECT_EQ(Corpo(1), "Entregar pela manhã");
    // Now the note is authorised, and the refusal comes before any editor: no modal form is queued
    // here.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    ui.ExpectMessage(mtWarning, QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
    Observa();
    Exec("TRUNCATE kaldo_nfe.nota_fiscal");
    // The query holds the rows it has already fetched, so it must be reopened to see the emptied
    // table and reach the message for no selected note.
    Form()->Q_Romaneio->Close();
    Form()->Q_Romaneio->Open();
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione uma nota para prosseguir!"));
    Observa();
}

TEST_F(Observacoes, AnIncomingNoteGetsItsAdditionalRemarks) {
    Prepara(1, {1});
    // This row makes note 1 an incoming one, so its remark is read from and written to
    // nota_entrada.
    Exec("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, observacoes_adicionais) "
         "VALUES (5, 1, 'Entregar pela manhã')");
    // A different text on the outgoing side proves where the editor reads: Edita would fail if it
    // found 'Saída'.
    Exec("UPDATE kaldo_mat.nota_saida SET observacoes_corpo = 'Saída'");
    Edita(QStringLiteral("Conferir lacres"));
    Observa();
    EXPECT_EQ(Sql1("SELECT observacoes_adicionais FROM kaldo_mat.nota_entrada WHERE id_nota_fiscal = 1"), "Conferir lacres");
    EXPECT_EQ(Corpo(1), "Saída");
}

TEST_F(Observacoes, AFailingWriteRollsBackEveryNote) {
    Prepara(2, {1, 2});
    // Raises for note 2 only. Note 1 could be written on its own, so its unchanged text at the end
    // shows that both notes share one transaction.
    Exec("CREATE FUNCTION public.teste_falha_observacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.id_nota_fiscal = 2 THEN RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$");
    Exec("CREATE TRIGGER teste_falha_observacao BEFORE UPDATE ON kaldo_mat.nota_saida FOR EACH ROW "
         "EXECUTE FUNCTION public.teste_falha_observacao()");
    Edita(QStringLiteral("Entregar à tarde"), [this] {
        ui.ExpectMessageBox(kVarias, QStringLiteral("Atenção"), IDYES);
        // Only the fixed beginning and the simulated error are checked, since the database adds
        // text of its own around them.
        ui.ExpectMessage(mtError, QString()).TextMatching([](const QString& t) {
            return t.startsWith(QStringLiteral("Problemas ao gravar Observações!\r")) && t.contains(QStringLiteral("falha simulada"));
        });
    });
    Observa();
    EXPECT_EQ(Corpo(1), "Entregar pela manhã");
    EXPECT_EQ(Corpo(2), "Entregar pela manhã");
}
