// A form's texts follow the translation dispatcher.
#include "platform/lang/lang.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <QWidget>

using namespace vcl;
using vcl::test::TestUi;

namespace {
// Gives a form its Portuguese texts, then lets a TsiLang component replace them from a table
// whenever the dispatcher's language changes. The entries hold three texts in the order
// Portuguese, Spanish, English, and language number n takes the nth. The test builds the form
// while language 3 is active, then switches to 2 and 1 and reads the texts back from the controls.
// The dispatcher is passed in and not owned, so it has to outlive the form.
class TF_Traduzida : public TForm {
    VCL_CLASS(TF_Traduzida, TForm)
public:
    TF_Traduzida(TComponent* owner, TsiLangDispatcher* d) : TForm(owner) {
        SetCaption(QStringLiteral("Pesquisa "));
        B_Sair = new TButton(this);
        B_Sair->SetName(QStringLiteral("B_Sair"));
        B_Sair->SetParent(this);
        B_Sair->SetCaption(QStringLiteral("&Sair"));
        B_Sair->SetHint(QStringLiteral("Fechar a tela"));
        // Has no caption of its own; the one the test reads later comes from the translation
        // entry.
        Sair1 = new TMenuItem(this);
        Sair1->SetName(QStringLiteral("Sair1"));
        ComboBox2 = new TComboBox(this);
        ComboBox2->SetName(QStringLiteral("ComboBox2"));
        ComboBox2->SetParent(this);
        ComboBox2->Items()->Assign({QStringLiteral("Contendo"), QStringLiteral("Iniciado")});
        // Picks the second item. The index must survive the replacement of the items, so that
        // Iniciado becomes Starts.
        ComboBox2->SetItemIndex(1);
        siLang = new TsiLang(this);
        // Attached before the entries are added, yet the texts must already be in the active
        // language when the constructor is done.
        siLang->SetDispatcher(d);
        // An entry without a component name addresses the form itself, here its caption.
        siLang->AddProperty(QString(), QStringLiteral("Caption"), {QStringLiteral("Pesquisa "), QStringLiteral("Búsqueda "), QStringLiteral("Search ")});
        siLang->AddProperty(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
        siLang->AddProperty(QStringLiteral("B_Sair"), QStringLiteral("Hint"),
                            {QStringLiteral("Fechar a tela"), QStringLiteral("Cerra la pantalla"), QStringLiteral("Close the screen")});
        siLang->AddProperty(QStringLiteral("Sair1"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
        // The list is one text per language with a line per item. The languages need the same
        // number of lines in the same order, or the chosen index would point at another meaning.
        siLang->AddProperty(QStringLiteral("ComboBox2"), QStringLiteral("Items"),
                            {QStringLiteral("Contendo\r\nIniciado"), QStringLiteral("Contiene\r\nIniciado"), QStringLiteral("Contains\r\nStarts")});
        // A text tied to no control; code asks for it by its key through GetText.
        siLang->AddString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                   QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});
    }
    TButton* B_Sair;
    TMenuItem* Sair1;
    TComboBox* ComboBox2;
    TsiLang* siLang;
};
} // namespace

TEST(Translation, SwitchingTheLanguageChangesAFormsTexts) {
    TestUi ui;
    TsiLangDispatcher d;
    d.SetActiveLanguage(3);
    auto* f = CreateForm<TF_Traduzida>(Application, &d);
    // Created while English is active: the texts are English at once.
    EXPECT_EQ(f->Caption(), QStringLiteral("Search "));
    EXPECT_EQ(f->B_Sair->Caption(), QStringLiteral("E&xit"));
    EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("Starts")) << "the choice stays, its text changes";
    d.SetActiveLanguage(2);
    EXPECT_EQ(f->Caption(), QStringLiteral("Búsqueda "));
    EXPECT_EQ(f->B_Sair->Caption(), QStringLiteral("&Salir"));
    EXPECT_EQ(f->B_Sair->Hint(), QStringLiteral("Cerra la pantalla"));
    EXPECT_EQ(f->Sair1->Caption(), QStringLiteral("&Salir"));
    EXPECT_EQ(f->ComboBox2->Items()->Strings(0), QStringLiteral("Contiene"));
    // The expected question and its answer must be queued before MessageDlg runs. The Spanish text
    // proves that GetText follows the language set above.
    ui.ExpectConfirm(QStringLiteral("Desea gravar el registro?"), mrYes);
    EXPECT_EQ(MessageDlg(f->siLang->GetText(QStringLiteral("IDS_1")), mtConfirmation, mbYesNoCancel), mrYes);
    d.SetActiveLanguage(1);
    EXPECT_EQ(f->Caption(), QStringLiteral("Pesquisa "));
    // The translated caption must also reach the native window, not just the form's property.
    EXPECT_EQ(f->Widget()->windowTitle(), QStringLiteral("Pesquisa "));
    f->Free();
    // Freeing the form takes its TsiLang along, and that must sign off from the dispatcher, which
    // lives on.
    EXPECT_EQ(d.Count(), 0);
}
