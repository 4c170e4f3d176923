// A run without a user: every dialog answered unseen with the answer that
// changes nothing, the seam before it back once the run ends.
#include "platform/ui/TestUi.h"
#include "platform/ui/UnattendedUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using vcl::test::TestUi;

namespace {

// Puts UnattendedUi in force for one block and sends the kinds of dialog through it: message
// dialogs, message boxes, an input query and a modal form. Each is answered without being shown
// and noted in a list, which the test reads by position. Leaving the block destroys it and brings
// back the TestUi that was in force before.
class TF_Pergunta : public TForm {
    VCL_CLASS(TF_Pergunta, TForm)
public:
    explicit TF_Pergunta(TComponent* owner) : TForm(owner) { SetCaption(QStringLiteral("Pergunta")); }
};

} // namespace

TEST(UnattendedUi, EveryDialogIsAnsweredWithoutBeingShownAndTheSeamBeforeComesBack) {
    TestUi ui;
    TF_Pergunta f(nullptr);
    {
        UnattendedUi semUsuario;
        EXPECT_EQ(&Ui(), &semUsuario);
        struct Caso {
            TMsgDlgButtons botoes;
            int resposta;
        };
        // The expected answer is the most cautious button on offer: Cancel before No, No before
        // Yes, Abort in the retry set, and OK when nothing else is there.
        for (const Caso& c : {Caso{mbOKOnly, mrOk}, Caso{mbYesNo, mrNo}, Caso{mbYesNoCancel, mrCancel},
                              Caso{mbOKCancel, mrCancel}, Caso{mbAbortRetryIgnore, mrAbort}})
            EXPECT_EQ(MessageDlg(QStringLiteral("Continuar?"), mtConfirmation, c.botoes), c.resposta) << MsgDlgButtonsText(c.botoes).toStdString();
        for (const auto& [flags, resposta] : {std::pair{MB_OK | MB_ICONWARNING, IDOK}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDCANCEL},
                                              {MB_OKCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDABORT}})
            EXPECT_EQ(Application->MessageBox(QStringLiteral("Gravar?"), QStringLiteral("Atenção"), flags), resposta) << flags;
        QString valor = QStringLiteral("1");
        EXPECT_FALSE(InputQuery(QStringLiteral("Senha"), QStringLiteral("Informe a senha"), valor));
        // A refused query must leave the caller's value as it was.
        EXPECT_EQ(valor, QStringLiteral("1"));
        EXPECT_EQ(f.ShowModal(), mrCancel);
        EXPECT_FALSE(f.Visible());
        // Five message dialogs, five message boxes, one query and one modal form make 12. The
        // boxes therefore start at index 5, noted as title and text, and the form comes last under
        // its class name.
        EXPECT_EQ(semUsuario.Answered().size(), 12);
        EXPECT_EQ(semUsuario.Answered().first(), QStringLiteral("Continuar?"));
        EXPECT_EQ(semUsuario.Answered().at(5), QStringLiteral("Atenção: Gravar?"));
        EXPECT_EQ(semUsuario.Answered().last(), QStringLiteral("TF_Pergunta"));
    }
    // Nothing reached the scripted seam, which is in force again.
    EXPECT_EQ(&Ui(), static_cast<IUi*>(&ui));
    EXPECT_TRUE(ui.Transcript().empty());
    // Proves that the restored seam works again, not just that it is the current one.
    ui.ExpectMessage(mtCustom, QStringLiteral("Depois"));
    ShowMessage(QStringLiteral("Depois"));
    EXPECT_TRUE(ui.Done());
}
