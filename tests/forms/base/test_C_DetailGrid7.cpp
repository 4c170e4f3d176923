// The third family's detail window: its tool bar and menus, the reload of
// "&Novo", the menu items that click their buttons, and the key-field
// set-up of a dataset.
#include "forms/base/C_DetailGrid7.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

class DetailGrid7Test : public kaldo::test::ScreenTest<TCF_DetailGrid7> {};

TEST_F(DetailGrid7Test, NovoReloadsTheWindowAndTheMenuClicksTheButtonsWhateverTheirState) {
    EXPECT_EQ(form->B_Novo->Caption(), QStringLiteral("&Novo"));
    EXPECT_EQ(form->B_Grava->Hint(), QStringLiteral("Gravar e fechar a tela"));
    EXPECT_EQ(form->Sair1->ShortCut(), static_cast<TShortCut>(scCtrl | VK_F4));
    EXPECT_EQ(form->Adiciona1->ShortCut(), static_cast<TShortCut>(scCtrl | VK_INSERT));
    EXPECT_EQ(form->BorderStyle(), bsSingle);
    int mostrado = 0, gravado = 0;
    form->OnShow = [&](TObject*) { ++mostrado; };
    form->B_Grava->OnClick = [&](TObject*) { ++gravado; };
    form->B_NovoClick(nullptr);
    form->B_Novo2Click(nullptr);
    form->B_Grava2Click(nullptr);
    EXPECT_EQ(mostrado, 2);
    EXPECT_EQ(gravado, 1);
    // The menu items click their buttons whatever their state: the inconsistency
    // dialog hides both and its Insert still reloads the list.
    form->B_Novo->SetVisible(false);
    form->B_Grava->SetEnabled(false);
    form->B_Novo2Click(nullptr);
    form->B_Grava2Click(nullptr);
    EXPECT_EQ(mostrado, 3);
    EXPECT_EQ(gravado, 2);
}

TEST_F(DetailGrid7Test, SetFlagKeyMarksTheListedFieldsOnlyAndRefusesAnUnknownOne) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1 AS A, 2 AS B, 3 AS C"));
    q.Open();
    TCF_Global_Form7::SetFlagKey(&q, {QStringLiteral("a"), QStringLiteral("C")});
    EXPECT_TRUE(q.FieldByName(QStringLiteral("A"))->InKey());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("B"))->InKey());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("C"))->InKey());
    TCF_Global_Form7::SetFlagKey(&q, {QStringLiteral("B")});
    EXPECT_FALSE(q.FieldByName(QStringLiteral("A"))->InKey());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("B"))->InKey());
    EXPECT_THROW(TCF_Global_Form7::SetFlagKey(&q, {QStringLiteral("X")}), Exception);
}

} // namespace
