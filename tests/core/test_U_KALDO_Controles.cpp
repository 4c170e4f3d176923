// The control state routines on real controls: the class tables of the
// enable and edit switches, the tag memory, focusing through nested pages,
// the tool-bar order and the deferral edit of a tax situation.
#include "core/U_KALDO_Controles.h"

#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using vcl::test::TestUi;

namespace {

// A descendant of TEdit: the exact-class routine leaves it alone.
class TEditCodigo : public TEdit {
    // The class adds no behaviour of its own, so when the exact-class test below finds it treated
    // differently from a TEdit, class identity is the sole cause.
    VCL_CLASS(TEditCodigo, TEdit)
public:
    using TEdit::TEdit;
};

// Host form for the tests here: a one-row memory table behind a data source, and an empty panel
// that the tests fill. The table and source take the form as owner, so freeing the form releases
// them too.
class TF_Controles : public TForm {
    VCL_CLASS(TF_Controles, TForm)
public:
    explicit TF_Controles(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 700, 500);
        Tabela = new TMemTable(this);
        Tabela->FieldDefs().Add(QStringLiteral("CODIGO"), ftString, 10);
        Tabela->FieldDefs().Add(QStringLiteral("ICMS_DIFERIDO"), ftFloat);
        Tabela->CreateDataSet();
        // AppendRecord also posts, so the table is left in browse state on this row. A test that
        // assigns to the field directly has to call Edit first, as DiferimentoTest does in its
        // SetUp.
        Tabela->AppendRecord({QStringLiteral("A"), 12.5});
        DS = new TDataSource(this);
        DS->SetDataSet(Tabela);
        // The first argument is the owner and the second the parent. The tests keep the form as
        // owner and vary the parent, and the parent is what decides which container a routine
        // finds a control in.
        Painel = Make<TPanel>(this, this, "", {0, 0, 700, 400});
    }
    TMemTable* Tabela;
    TDataSource* DS;
    TPanel* Painel;
};

class ControlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = CreateForm<TF_Controles>(Application);
        // In the VCL a control can take the focus only on a visible form, so the form is shown
        // here, before a test calls FocaControle or drives the controls through the robot.
        form->Show();
    }
    void TearDown() override { form->Free(); }
    // As a member, ui is built before SetUp creates the form and destroyed after TearDown has
    // freed it, so the test interface outlives the controls that run on it.
    TestUi ui;
    TF_Controles* form = nullptr;
};

} // namespace

// HabilitaControles picks its switch by class: TEdit and TDBEdit become read-only, the other
// listed classes are disabled, and unlisted ones are left alone. One control of each kind is
// placed on the panel, so a class moved from one group to another shows up by name in the failure
// text.
TEST_F(ControlesTest, HabilitaControlesMakesEditsReadOnlyAndDisablesTheRest) {
    TPanel* p = form->Painel;
    auto* edit = Make<TEdit>(form, p, "", {10, 10, 120, 22});
    auto* dbEdit = Make<TDBEdit>(form, p, "", {10, 40, 120, 22});
    auto* memo = Make<TMemo>(form, p, "", {10, 70, 120, 22});
    auto* mascara = Make<TMaskEdit>(form, p, "", {10, 100, 120, 22});
    auto* botao = Make<TButton>(form, p, "", {10, 130, 120, 22});
    auto* speed = Make<TSpeedButton>(form, p, "", {10, 160, 120, 22});
    auto* radio = Make<TRadioGroup>(form, p, "", {10, 190, 120, 22});
    // The items have to exist before the check on Buttons(0) below. That inner button must keep
    // its own Enabled although the group around it is disabled.
    radio->Items()->Assign(QStringList{"Um", "Dois"});
    auto* check = Make<TCheckBox>(form, p, "", {10, 220, 120, 22});
    auto* dbCheck = Make<TDBCheckBox>(form, p, "", {10, 250, 120, 22});
    auto* lookup = Make<TDBLookupComboBox>(form, p, "", {10, 280, 120, 22});
    auto* cxGrade = Make<TcxGrid>(form, p, "", {10, 310, 120, 22});
    auto* grade = Make<TDBGrid>(form, p, "", {10, 340, 120, 22});
    auto* rotulo = Make<TLabel>(form, p, "", {10, 370, 120, 22});
    auto* interno = Make<TPanel>(form, p, "", {10, 0, 120, 22});
    interno->SetLeft(300);
    // The parent is interno, not p, so this edit is reached only if the routine goes down into
    // nested containers. The panel itself must stay enabled, as the later loop checks.
    auto* editInterno = Make<TEdit>(form, interno, "", {10, 5, 120, 22});

    HabilitaControles(p, false);
    // Both properties are checked because an enabled read-only edit can still take the focus and
    // have its text selected, which a disabled one cannot.
    for (TCustomEdit* e : std::initializer_list<TCustomEdit*>{edit, dbEdit, editInterno}) {
        EXPECT_TRUE(e->ReadOnly()) << e->ClassName();
        EXPECT_TRUE(e->Enabled()) << e->ClassName();
    }
    // The mask edit and the memo belong to this group although they are text editors too: they are
    // expected disabled, unlike the TEdit and TDBEdit above.
    for (TControl* c : std::initializer_list<TControl*>{memo, mascara, botao, speed, radio, check, dbCheck, lookup,
                                                         cxGrade})
        EXPECT_FALSE(c->Enabled()) << c->ClassName();
    // Plain data grids, labels and panels are not in the table.
    for (TControl* c : std::initializer_list<TControl*>{grade, rotulo, interno, radio->Buttons(0)})
        EXPECT_TRUE(c->Enabled()) << c->ClassName();

    // The way back has to undo both switches, ReadOnly for the edits and Enabled for the other
    // group.
    HabilitaControles(p, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(editInterno->ReadOnly());
    for (TControl* c : std::initializer_list<TControl*>{memo, mascara, botao, speed, radio, check, dbCheck, lookup,
                                                         cxGrade})
        EXPECT_TRUE(c->Enabled()) << c->ClassName();
}

// The tag is the memory between two calls. Disabling writes the given number into the controls it
// really switches off, and enabling restores those that carry it. Here gravar goes from 0 to 99
// and comes back, while excluir, disabled beforehand, is never marked and so stays disabled.
TEST_F(ControlesTest, HabilitaControlesTagRestoresOnlyWhatItDisabled) {
    TPanel* p = form->Painel;
    auto* gravar = Make<TButton>(form, p, "", {10, 10, 120, 22});
    auto* excluir = Make<TButton>(form, p, "", {10, 40, 120, 22});
    auto* memo = Make<TMemo>(form, p, "", {10, 70, 120, 22});
    auto* edit = Make<TEdit>(form, p, "", {10, 100, 120, 22});
    excluir->SetEnabled(false);   // the screen had it disabled already

    // The same 99 goes to both calls, since the second recognises the controls of the first by it.
    HabilitaControlesTag(p, false, 99);
    EXPECT_FALSE(gravar->Enabled());
    EXPECT_FALSE(memo->Enabled());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_EQ(gravar->Tag(), 99);
    // Zero is the default Tag of a component, so this shows that the routine passed over excluir
    // instead of marking it. Were it marked, the enabling call would switch on a button the screen
    // wanted off.
    EXPECT_EQ(excluir->Tag(), 0);

    HabilitaControlesTag(p, true, 99);
    EXPECT_TRUE(gravar->Enabled());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(excluir->Enabled());
}

// For a plain edit, not editable means ReadOnly on, TabStop off and the clMenu colour; editable is
// the reverse, with clWhite. The memo departs from this twice: it keeps its tab stop, and its
// Enabled is set when it becomes editable but not cleared when it stops being so.
TEST_F(ControlesTest, LiberaEdicaoControleActsOnTheEditorClassesExactly) {
    TPanel* p = form->Painel;
    auto* edit = Make<TEdit>(form, p, "", {10, 10, 120, 22});
    auto* memo = Make<TMemo>(form, p, "", {10, 40, 120, 22});
    auto* dbMemo = Make<TDBMemo>(form, p, "", {10, 70, 120, 22});
    auto* combo = Make<TDBComboBox>(form, p, "", {10, 100, 120, 22});
    auto* lookup = Make<TDBLookupComboBox>(form, p, "", {10, 130, 120, 22});
    auto* codigo = Make<TEditCodigo>(form, p, "", {10, 160, 120, 22});
    auto* mascara = Make<TMaskEdit>(form, p, "", {10, 190, 120, 22});
    // The tab stops are switched on explicitly, so a false found afterwards is the work of the
    // routine and not a default of the control.
    for (TWinControl* w : std::initializer_list<TWinControl*>{edit, memo, dbMemo, combo, lookup, codigo, mascara})
        w->SetTabStop(true);
    // Starting disabled tells the two directions apart: the first call must leave this false, and
    // the later LiberaEdicao call must turn it to true.
    memo->SetEnabled(false);

    for (TControl* c : std::initializer_list<TControl*>{edit, memo, dbMemo, combo, lookup, codigo, mascara})
        LiberaEdicaoControle(c, false);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->Color(), clMenu);
    // A memo stays in the tab order; not editable leaves Enabled as it was.
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->TabStop());
    EXPECT_EQ(memo->Color(), clMenu);
    EXPECT_FALSE(memo->Enabled());
    EXPECT_TRUE(dbMemo->ReadOnly());
    EXPECT_TRUE(dbMemo->TabStop());
    EXPECT_TRUE(combo->ReadOnly());
    EXPECT_FALSE(combo->TabStop());
    EXPECT_TRUE(lookup->ReadOnly());
    // Descendants and other edits are not matched.
    EXPECT_FALSE(codigo->ReadOnly());
    EXPECT_TRUE(codigo->TabStop());
    // TMaskEdit is in the table of HabilitaControles but not in this one. The two routines cover
    // different classes, so their tables cannot simply be merged.
    EXPECT_FALSE(mascara->ReadOnly());

    // The way back goes through LiberaEdicao, on two different classes. It must undo what
    // LiberaEdicaoControle set on each of them.
    LiberaEdicao(memo, true);
    EXPECT_FALSE(memo->ReadOnly());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(memo->TabStop());
    EXPECT_EQ(memo->Color(), clWhite);
    LiberaEdicao(edit, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_EQ(edit->Color(), clWhite);
}

// The second argument is a number, 0 for not editable and 1 for editable. The walk mixes two
// treatments: editors get the read-only state, while buttons and check boxes are disabled.
TEST_F(ControlesTest, LiberaEdicaoControlesWalksOnlyContainersOfMoreThanOneControl) {
    TPanel* p = form->Painel;
    auto* edit = Make<TEdit>(form, p, "", {10, 10, 120, 22});
    auto* botao = Make<TSpeedButton>(form, p, "", {10, 40, 120, 22});
    auto* check = Make<TCheckBox>(form, p, "", {10, 70, 120, 22});
    auto* combo = Make<TDBComboBox>(form, p, "", {10, 100, 120, 22});
    auto* grupo = Make<TPanel>(form, p, "", {10, 130, 120, 22});
    auto* editGrupo = Make<TEdit>(form, grupo, "", {10, 2, 120, 22});
    auto* botaoGrupo = Make<TButton>(form, grupo, "", {10, 2, 120, 22});
    // This panel holds one control and grupo holds two, which are the two sides of the limit. The
    // walk enters grupo, so editGrupo changes, and skips this one, so editSozinho does not.
    auto* sozinho = Make<TPanel>(form, p, "", {10, 160, 120, 22});
    auto* editSozinho = Make<TEdit>(form, sozinho, "", {10, 2, 120, 22});

    LiberaEdicaoControles(p, 0);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(botao->Enabled());
    EXPECT_FALSE(check->Enabled());
    EXPECT_TRUE(combo->ReadOnly());
    EXPECT_TRUE(editGrupo->ReadOnly());
    EXPECT_FALSE(botaoGrupo->Enabled());
    // A panel with a single control is neither walked nor treated.
    EXPECT_FALSE(editSozinho->ReadOnly());

    LiberaEdicaoControles(p, 1);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(botao->Enabled());
    EXPECT_FALSE(combo->ReadOnly());
    EXPECT_TRUE(botaoGrupo->Enabled());
}

// The edit lies two page controls deep: externo, abaB, interno, abaD. FocaControle has to bring
// forward each sheet on that path before it sets the focus, because the VCL refuses the focus to a
// control on a hidden page.
TEST_F(ControlesTest, FocaControleShowsEveryPageOnTheWayAndFocusesTheControl) {
    auto* externo = Make<TPageControl>(form, form->Painel, "", {10, 10, 600, 350});
    auto* abaA = new TTabSheet(form);
    // SetPageControl is what puts a sheet into its page control and makes it a child there, so the
    // sheets are built with new instead of Make, which wants a parent.
    abaA->SetPageControl(externo);
    auto* abaB = new TTabSheet(form);
    abaB->SetPageControl(externo);
    auto* interno = Make<TPageControl>(form, abaB, "", {5, 5, 500, 250});
    auto* abaC = new TTabSheet(form);
    abaC->SetPageControl(interno);
    auto* abaD = new TTabSheet(form);
    abaD->SetPageControl(interno);
    auto* edit = Make<TEdit>(form, abaD, "", {10, 10, 120, 22});
    edit->SetTabStop(true);
    // Both page controls start on the sheet that does not lead to the edit, so switching just one
    // of them would fail the test.
    externo->SetActivePage(abaA);
    interno->SetActivePage(abaC);

    FocaControle(edit);
    EXPECT_EQ(externo->ActivePage(), abaB);
    EXPECT_EQ(interno->ActivePage(), abaD);
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(ControlesTest, OrganizaToolBarPlacesTheControlsInTagOrder) {
    auto* barra = Make<TToolBar>(form, form->Painel, "", {10, 0, 120, 22});
    // The three buttons take 50 + 60 + 70 = 180 of these 600, so they fit on one row and Left
    // alone tells their order.
    barra->SetBounds(0, 0, 600, 30);
    // The tags are created in the order 2, 0, 1, so neither creation order nor its reverse gives
    // the expected result. The different widths make each position traceable to one button.
    const struct {
        int tag, largura;
    } botoes[] = {{2, 50}, {0, 60}, {1, 70}};
    std::vector<TSpeedButton*> b;
    for (const auto& d : botoes) {
        auto* s = new TSpeedButton(form);
        s->SetParent(barra);
        s->SetTag(d.tag);
        s->SetWidth(d.largura);
        b.push_back(s);
    }
    OrganizaToolBar(barra);
    // Each Left is the sum of the widths placed before it: 0 for tag 0, then 60 for tag 1, then 60
    // + 70 = 130 for tag 2.
    EXPECT_EQ(b[1]->Left(), 0);
    EXPECT_EQ(b[2]->Left(), 60);
    EXPECT_EQ(b[0]->Left(), 130);
    // A fatal check, because the index reads that follow need three buttons. They also show that
    // the bar's own list is reordered, not just the positions on screen.
    ASSERT_EQ(barra->ButtonCount(), 3);
    EXPECT_EQ(barra->Buttons(0), b[1]);
    EXPECT_EQ(barra->Buttons(1), b[2]);
    EXPECT_EQ(barra->Buttons(2), b[0]);
}

namespace {
// Adds a database session and a bound edit to the form fixture. The base SetUp runs first because
// the edit needs the form. TearDown goes the other way round: it closes the session, then frees
// the form.
class DiferimentoTest : public ControlesTest {
protected:
    void SetUp() override {
        ControlesTest::SetUp();
        sessao = std::make_unique<kaldo::test::Session>();
        {
            // The braces end the life of construtor before the test body starts, so the two setup
            // statements run under it and HabilitaDiferimento does not.
            kaldo::test::ComoConstrutor construtor(*sessao->db);
            // Emptying the table leaves exactly the three rows inserted next, with deferral 1, 0
            // and null. It also makes certain that code 99, used further on, has no row.
            sessao->db->Execute(QStringLiteral("delete from kaldo_fis.situacao_tributaria"));
            sessao->db->Execute(QStringLiteral("insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, "
                                               "diferimento) values ('51', 1), ('00', 0), ('20', null)"));
        }
        edit = Make<TDBEdit>(form, form->Painel, "", {10, 10, 120, 22});
        edit->SetDataSource(form->DS);
        edit->SetDataField(QStringLiteral("ICMS_DIFERIDO"));
        // The tests and the routine both assign to the field, and a VCL dataset raises an error on
        // an assignment outside edit or insert state.
        form->Tabela->Edit();
    }
    void TearDown() override {
        sessao.reset();
        ControlesTest::TearDown();
    }
    // Reads the field of the table and not the text of the edit, so the checks see what would be
    // saved.
    double Valor() { return form->Tabela->FieldByName(QStringLiteral("ICMS_DIFERIDO"))->AsFloat(); }
    std::unique_ptr<kaldo::test::Session> sessao;
    TDBEdit* edit = nullptr;
};
} // namespace

TEST_F(DiferimentoTest, TheSituationDecidesWhetherTheDeferralIsEditable) {
    // A diferimento of -1 leaves the decision to the table row of the code; 0 or 1 decides by
    // itself. So 00 with 1 is editable although its row holds 0, and 51 with 0 is not although its
    // row holds 1. An empty code is simply not editable and raises nothing.
    const struct {
        const char* codigo;
        int diferimento;
        bool habilitado;
    } casos[] = {{"51", -1, true}, {"00", -1, false}, {"", -1, false}, {"00", 1, true}, {"51", 0, false}};
    for (const auto& c : casos) {
        form->Tabela->FieldByName(QStringLiteral("ICMS_DIFERIDO"))->SetAsFloat(12.5);
        // The edit starts in the opposite state, so a routine that does nothing fails in each
        // case.
        edit->SetEnabled(!c.habilitado);
        HabilitaDiferimento(QString::fromLatin1(c.codigo), edit, c.diferimento);
        EXPECT_EQ(edit->Enabled(), c.habilitado) << c.codigo << " " << c.diferimento;
        EXPECT_EQ(edit->Color(), c.habilitado ? clWhite : clMenu) << c.codigo;
        // Closing the edit also clears the amount: 12.5 becomes 0. An editable one keeps its
        // value.
        EXPECT_EQ(Valor(), c.habilitado ? 12.5 : 0.0) << c.codigo;
    }
}

TEST_F(DiferimentoTest, ASituationWithoutADeferralValueIsAnError) {
    // Code 99 has no row and code 20 has a row whose deferral is null; both must raise. The -1 is
    // needed, since a given 0 or 1 would settle the matter without the table.
    for (const char* codigo : {"99", "20"}) {
        edit->SetEnabled(true);
        EXPECT_THROW(HabilitaDiferimento(QString::fromLatin1(codigo), edit, -1), Exception) << codigo;
        // The error has to come before the edit is touched, so Enabled keeps the value set at the
        // top of the loop.
        EXPECT_TRUE(edit->Enabled());
    }
}

// ------------------------------------------------- DevExpress and RxLib editors

TEST_F(ControlesTest, TheEditorsAnswerWithTheirComponentLibrarysAncestry) {
    TPanel* p = form->Painel;
    auto* cxData = Make<TcxDBDateEdit>(form, p, "", {10, 10, 120, 22});
    auto* cxMemo = Make<TcxDBMemo>(form, p, "", {10, 40, 120, 22});
    auto* rxData = Make<TDBDateEdit>(form, p, "", {10, 70, 120, 22});
    auto* numero = Make<TDBNumEdit>(form, p, "", {10, 100, 120, 22});
    // DevExpress editors descend from TcxCustomEdit and share no edit ancestor with the standard
    // controls. Code that asks for TCustomEdit, TCustomMemo or TDBEdit passes them by, so they
    // need branches of their own.
    EXPECT_TRUE(cxData->InheritsFrom("TcxCustomEdit"));
    EXPECT_FALSE(cxData->InheritsFrom("TDBEdit"));
    EXPECT_FALSE(cxData->InheritsFrom("TCustomEdit"));
    EXPECT_FALSE(cxMemo->InheritsFrom("TCustomMemo"));
    EXPECT_TRUE(cxMemo->InheritsFrom("TWinControl"));
    // The RxLib date edit is a TCustomEdit, yet no TDBEdit although it is data-aware. A branch for
    // TDBEdit therefore misses it, and the same holds for TDBNumEdit below.
    EXPECT_TRUE(rxData->InheritsFrom("TCustomEdit"));
    EXPECT_FALSE(rxData->InheritsFrom("TDBEdit"));
    EXPECT_TRUE(numero->InheritsFrom("TNumEdit"));
    EXPECT_FALSE(numero->InheritsFrom("TDBEdit"));
}

TEST_F(ControlesTest, DevExpressEditorsTakeReadOnlyFromPropertiesAndColourFromStyle) {
    TPanel* p = form->Painel;
    auto* data = Make<TcxDBDateEdit>(form, p, "", {10, 10, 120, 22});
    auto* calc = Make<TcxDBCalcEdit>(form, p, "", {10, 40, 120, 22});
    auto* memo = Make<TcxDBMemo>(form, p, "", {10, 70, 120, 22});
    auto* dataLivre = Make<TcxDateEdit>(form, p, "", {10, 100, 120, 22});
    auto* rxData = Make<TDBDateEdit>(form, p, "", {10, 130, 120, 22});
    for (TWinControl* w : std::initializer_list<TWinControl*>{data, calc, memo, dataLivre, rxData}) w->SetTabStop(true);
    memo->SetEnabled(false);

    for (TControl* c : std::initializer_list<TControl*>{data, calc, memo, dataLivre, rxData}) LiberaEdicaoControle(c, false);
    // TcxEditorParts gives one way to reach the properties and style of the four DevExpress
    // editors. rxData is not among them and is checked through its own ReadOnly and Color.
    for (TcxEditorParts* cx : std::initializer_list<TcxEditorParts*>{data, calc, memo, dataLivre}) {
        EXPECT_TRUE(cx->EditProperties()->ReadOnly());
        EXPECT_EQ(cx->Style()->Color(), clMenu);
    }
    EXPECT_TRUE(data->ReadOnly());   // the control follows its Properties
    EXPECT_FALSE(data->TabStop());
    EXPECT_FALSE(calc->TabStop());
    EXPECT_TRUE(memo->TabStop());    // the DevExpress memo's tab stop is not touched
    EXPECT_TRUE(rxData->ReadOnly());
    EXPECT_EQ(rxData->Color(), clMenu);

    for (TControl* c : std::initializer_list<TControl*>{data, calc, memo, dataLivre, rxData}) LiberaEdicaoControle(c, true);
    EXPECT_FALSE(data->Properties()->ReadOnly());
    EXPECT_EQ(data->Style()->Color(), clWhite);
    // The colour is written to Style, and the control must report the same one.
    EXPECT_EQ(data->Color(), clWhite);
    EXPECT_TRUE(data->TabStop());
    EXPECT_FALSE(memo->Properties()->ReadOnly());
    EXPECT_FALSE(memo->Enabled());   // not enabled by the routine, unlike the others
    EXPECT_TRUE(calc->Enabled());
}

// The table of HabilitaControles covers some DevExpress classes but not the calculator edit and
// the memo, although LiberaEdicaoControle does handle those two. The test pins this difference
// between the routines.
TEST_F(ControlesTest, HabilitaControlesOnTheDevExpressEditors) {
    TPanel* p = form->Painel;
    auto* data = Make<TcxDBDateEdit>(form, p, "", {10, 10, 120, 22});
    auto* moeda = Make<TcxDBCurrencyEdit>(form, p, "", {10, 40, 120, 22});
    auto* check = Make<TcxDBCheckBox>(form, p, "", {10, 70, 120, 22});
    auto* grupo = Make<TcxDBRadioGroup>(form, p, "", {10, 100, 120, 22});
    auto* grupoLivre = Make<TcxRadioGroup>(form, p, "", {10, 160, 120, 22});
    auto* calc = Make<TcxDBCalcEdit>(form, p, "", {10, 220, 120, 22});
    auto* memo = Make<TcxDBMemo>(form, p, "", {10, 250, 120, 22});
    auto* rxData = Make<TDBDateEdit>(form, p, "", {10, 280, 120, 22});

    HabilitaControles(p, false);
    for (TControl* c : std::initializer_list<TControl*>{data, moeda, check, grupo, grupoLivre, rxData})
        EXPECT_FALSE(c->Enabled()) << c->ClassName();
    // Neither is in the table.
    EXPECT_TRUE(calc->Enabled());
    EXPECT_TRUE(memo->Enabled());

    // This runs while grupo is still disabled by the first call, so read-only must be set whatever
    // Enabled says. It also reaches calc, which the first routine passed over.
    LiberaEdicaoControles(p, 0);
    EXPECT_TRUE(grupo->Properties()->ReadOnly());
    EXPECT_TRUE(grupo->ReadOnly());
    EXPECT_TRUE(calc->Properties()->ReadOnly());
}

TEST_F(ControlesTest, DataAwareEditorsWriteTheFieldAndRefuseTypingWhenReadOnly) {
    TMemTable* t = form->Tabela;
    // The table is closed before its field definitions are replaced, as CreateDataSet builds the
    // new structure from them. DS keeps pointing at the same table object, so it needs no new
    // link.
    t->Close();
    t->FieldDefs().Clear();
    t->FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    t->FieldDefs().Add(QStringLiteral("DATA"), ftDateTime);
    t->FieldDefs().Add(QStringLiteral("ATIVO"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("TIPO"), ftString, 1);
    t->CreateDataSet();
    t->AppendRecord({1.5, Variant(), 0, QStringLiteral("F")});
    auto* valor = Make<TcxDBCurrencyEdit>(form, form->Painel, "", {10, 10, 120, 22});
    valor->DataBinding()->SetDataSource(form->DS);
    valor->DataBinding()->SetDataField(QStringLiteral("VALOR"));
    auto* data = Make<TcxDBDateEdit>(form, form->Painel, "", {10, 40, 120, 22});
    data->DataBinding()->SetDataSource(form->DS);
    data->DataBinding()->SetDataField(QStringLiteral("DATA"));
    auto* ativo = Make<TcxDBCheckBox>(form, form->Painel, "", {10, 70, 120, 22});
    ativo->DataBinding()->SetDataSource(form->DS);
    ativo->DataBinding()->SetDataField(QStringLiteral("ATIVO"));
    auto* tipo = Make<TcxDBRadioGroup>(form, form->Painel, "", {10, 100, 120, 22});
    tipo->SetHeight(60);
    // Each item pairs a caption with the value stored in the field, so F in the record selects
    // item 0, and choosing item 1 writes J.
    tipo->Properties()->Add(QStringLiteral("Física"), QStringLiteral("F"));
    tipo->Properties()->Add(QStringLiteral("Jurídica"), QStringLiteral("J"));
    tipo->DataBinding()->SetDataSource(form->DS);
    tipo->DataBinding()->SetDataField(QStringLiteral("TIPO"));
    // A place for the focus to go. An edit hands its value to the field when it is left, so the
    // test needs another control to move to.
    auto* depois = Make<TEdit>(form, form->Painel, "", {10, 170, 120, 22});
    depois->SetTabStop(true);

    int mudancas = 0, valores = 0, ticks = 0;
    valor->Properties()->OnChange = [&](TObject* s) {
        EXPECT_EQ(s, valor);
        ++mudancas;
    };
    valor->Properties()->OnEditValueChanged = [&](TObject*) { ++valores; };
    ativo->Properties()->OnEditValueChanged = [&](TObject*) { ++ticks; };

    EXPECT_EQ(tipo->ItemIndex(), 0);
    EXPECT_FALSE(ativo->Checked());
    // The letters are refused, leaving 12,34 with a decimal comma, which is read as 12.34. Those
    // five accepted characters give at least five OnChange calls; the bound is not exact, so
    // replacing the old text may add more.
    EXPECT_TRUE(ui.robot.TypeOver(valor, QStringLiteral("12a,3x4")).Ok());
    EXPECT_GE(mudancas, 5);
    EXPECT_EQ(valores, 0);   // the value reaches the field when the edit is left
    // The digits carry no separators and must be read as day, month and year: 05, 03, 2024.
    EXPECT_TRUE(ui.robot.Type(data, QStringLiteral("05032024")).Ok());
    EXPECT_TRUE(ui.robot.Click(ativo).Ok());
    EXPECT_TRUE(ui.robot.Select(tipo, 1).Ok());
    EXPECT_TRUE(ui.robot.Focus(depois).Ok());
    // One value change for the whole entry, against the five or more text changes counted above.
    EXPECT_EQ(valores, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 12.34);
    EXPECT_DOUBLE_EQ(valor->Value(), 12.34);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), data->Date()), QStringLiteral("05/03/2024"));
    EXPECT_EQ(t->FieldByName(QStringLiteral("ATIVO"))->AsInteger(), 1);
    EXPECT_EQ(t->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("J"));
    // Posting returns the table to browse state. The State check below can then prove that the
    // read-only editors did not even start an edit.
    t->Post();

    valor->Properties()->SetReadOnly(true);
    ativo->Properties()->SetReadOnly(true);
    EXPECT_TRUE(ui.robot.TypeOver(valor, QStringLiteral("99")).Ok());
    // The result of this click is not asserted. What counts is that the field and the tick stay as
    // they were.
    ui.robot.Click(ativo);
    EXPECT_TRUE(ui.robot.Focus(depois).Ok());
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 12.34);
    EXPECT_EQ(t->FieldByName(QStringLiteral("ATIVO"))->AsInteger(), 1);
    EXPECT_TRUE(ativo->Checked());
}

TEST_F(ControlesTest, PlainDevExpressCheckBoxAndRadioGroupKeepTheirStateWhenReadOnly) {
    auto* check = Make<TcxCheckBox>(form, form->Painel, "", {10, 10, 120, 22});
    auto* grupo = Make<TcxRadioGroup>(form, form->Painel, "", {10, 40, 120, 22});
    grupo->SetHeight(60);
    // The stored values 1 and 2 differ from the item indexes 0 and 1, so the EditValue check
    // cannot pass by returning the index.
    grupo->Properties()->Add(QStringLiteral("Um"), 1);
    grupo->Properties()->Add(QStringLiteral("Dois"), 2);
    EXPECT_TRUE(ui.robot.Select(grupo, 0).Ok());
    EXPECT_EQ(grupo->EditValue().toInt(), 1);
    check->Properties()->SetReadOnly(true);
    grupo->Properties()->SetReadOnly(true);
    ui.robot.Click(check);
    ui.robot.Select(grupo, 1);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(grupo->ItemIndex(), 0);
    // Lifting read-only and clicking again shows that it was ReadOnly, and not a missed click,
    // that kept the box unticked.
    check->Properties()->SetReadOnly(false);
    EXPECT_TRUE(ui.robot.Click(check).Ok());
    EXPECT_TRUE(check->Checked());
}
