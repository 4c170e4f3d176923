// The translation dispatcher: languages by number and name, texts by id,
// and property tables re-applied when the language changes.
#include "platform/lang/lang.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>
#include <map>

using namespace vcl;

namespace {
// A component with one text property, set through the setter the tests add.
class TTexto : public TComponent {
    VCL_CLASS(TTexto, TComponent)
public:
    using TComponent::TComponent;
    QString caption;
};

// The static's initialiser runs once per process, so the setter is registered a single time
// however many tests call this.
void InstallSetter() {
    static bool once = [] {
        AddTranslationPropertySetter([](TComponent* c, const QString& prop, const QString& v) {
            auto* t = dynamic_cast<TTexto*>(c);
            // False tells the caller that this setter did not handle the property; the name is
            // compared with its exact case.
            if (!t || prop != QLatin1String("Caption")) return false;
            t->caption = v;
            return true;
        });
        return true;
    }();
    (void)once;
}
} // namespace

TEST(siLang, LanguagesAreNumberedFromOne) {
    TsiLangDispatcher d;
    EXPECT_EQ(d.LanguageCount(), 3);
    EXPECT_EQ(d.ActiveLanguage(), 1);
    EXPECT_EQ(d.Language(), QStringLiteral("Portuguese"));
    EXPECT_EQ(d.LanguageByName(QStringLiteral("english")), 3);
    // An unknown name gives 0, which lies outside the valid numbers 1 to 3, so SetActiveLanguage
    // refuses it below.
    EXPECT_EQ(d.LanguageByName(QStringLiteral("German")), 0);
    d.SetLanguage(QStringLiteral("Spanish"));
    EXPECT_EQ(d.ActiveLanguage(), 2);
    EXPECT_THROW(d.SetActiveLanguage(0), EListError);
    EXPECT_THROW(d.SetActiveLanguage(4), EListError);
    // A refused number leaves the language as it was.
    EXPECT_EQ(d.ActiveLanguage(), 2);
}

TEST(siLang, TextsByIdFollowTheDispatcher) {
    TsiLangDispatcher d;
    TComponent form;
    // The form owns lang and deletes it. The dispatcher is declared before the form, so it is
    // still alive at that point.
    auto* lang = new TsiLang(&form);
    lang->SetDispatcher(&d);
    lang->AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                                              QStringLiteral("Do you delete record?")});
    // Only the first language has a text here; Spanish and English fall back to it. The lookup as
    // "ids_9" also shows that the case of an id does not matter.
    lang->AddString(QStringLiteral("IDS_9"), {QStringLiteral("Só em português")});
    struct Case {
        int language;
        const char* ids0;
    } cases[] = {{1, "Deseja excluir registro?"}, {2, "Desea borrar el registro?"}, {3, "Do you delete record?"}};
    for (const Case& c : cases) {
        d.SetActiveLanguage(c.language);
        EXPECT_EQ(lang->GetText(QStringLiteral("IDS_0")), QString::fromUtf8(c.ids0));
        EXPECT_EQ(lang->GetText(QStringLiteral("ids_9")), QStringLiteral("Só em português")) << "a missing text falls back";
    }
    // An unknown id gives an empty string, not an error; GetTextOrDefault lets the caller name a
    // substitute.
    EXPECT_EQ(lang->GetText(QStringLiteral("IDS_X")), QString());
    EXPECT_EQ(lang->GetTextOrDefault(QStringLiteral("IDS_X"), QStringLiteral("padrão")), QStringLiteral("padrão"));
}

TEST(siLang, SwitchingReappliesPropertiesOfEveryRegisteredForm) {
    InstallSetter();
    TsiLangDispatcher d;
    TComponent form1, form2;
    auto* b1 = new TTexto(&form1);
    // The property table finds its target by this name within the form that owns the TsiLang, so
    // it must match the name given to AddProperty.
    b1->SetName(QStringLiteral("B_Sair"));
    auto* b2 = new TTexto(&form2);
    b2->SetName(QStringLiteral("B_Grava"));
    auto* l1 = new TsiLang(&form1);
    auto* l2 = new TsiLang(&form2);
    l1->SetDispatcher(&d);
    l2->SetDispatcher(&d);
    l1->AddProperty(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    l2->AddProperty(QStringLiteral("B_Grava"), QStringLiteral("Caption"), {QStringLiteral("&Grava"), QStringLiteral("&Graba"), QStringLiteral("&Save")});
    // No component has this name; a switch must pass over the entry and still set the others.
    l2->AddProperty(QStringLiteral("Ausente"), QStringLiteral("Caption"), {QStringLiteral("x")});
    int changed = 0;
    l1->OnChangeLanguage = [&](TObject*) { ++changed; };
    d.SetActiveLanguage(3);
    EXPECT_EQ(b1->caption, QStringLiteral("E&xit"));
    EXPECT_EQ(b2->caption, QStringLiteral("&Save"));
    d.SetActiveLanguage(1);
    EXPECT_EQ(b1->caption, QStringLiteral("&Sair"));
    // One call for each switch, to 3 and then to 1.
    EXPECT_EQ(changed, 2);
    // b2 belongs to form2 and outlives l2. With l2 unregistered, the switch to 2 changes b1 to
    // "&Salir" and leaves b2 at "&Grava".
    delete l2;   // an unregistered form is left alone
    EXPECT_EQ(d.Count(), 1);
    d.SetActiveLanguage(2);
    EXPECT_EQ(b2->caption, QStringLiteral("&Grava"));
    EXPECT_EQ(b1->caption, QStringLiteral("&Salir"));
}

TEST(siLang, ANewFormTakesTheDispatchersLanguage) {
    // On the heap, so that it can be deleted while the form and its TsiLang are still alive.
    auto* d = new TsiLangDispatcher;
    d->SetActiveLanguage(2);
    TComponent form;
    auto* l = new TsiLang(&form);
    l->SetDispatcher(d);
    // The language was chosen before l was attached, so SetDispatcher has to take it over; no
    // later switch would bring it.
    EXPECT_EQ(l->ActiveLanguage(), 2);
    delete d;
    EXPECT_EQ(l->Dispatcher(), nullptr) << "a dispatcher that goes leaves no dangling pointer";
}
