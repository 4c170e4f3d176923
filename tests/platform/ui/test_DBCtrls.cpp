// Data-aware controls over memory tables, driven by the robot: what they
// show, when the dataset goes into edit, when the value reaches the field.
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using vcl::test::TestUi;

namespace {

// The form owns both tables, both sources and each control made here, so deleting the form frees
// them all. Q feeds the controls through DS; Q_Empresa is the list behind the lookup combo. Both
// tables are open, filled and back on their first record before a control is bound, so the tests
// start on "Ana".
class TF_Cadastro : public TForm {
    VCL_CLASS(TF_Cadastro, TForm)
public:
    explicit TF_Cadastro(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 500, 400);
        Q = new TMemTable(this);
        // NOME holds 10 characters. The mask test with literals stores ten digits, filling the
        // field exactly, so changing this size changes what that test covers.
        Q->FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
        Q->FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        Q->FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        Q->FieldDefs().Add(QStringLiteral("TIPO"), ftString, 1);
        Q->FieldDefs().Add(QStringLiteral("CODIGO_EMPRESA"), ftInteger);
        Q->FieldDefs().Add(QStringLiteral("OBS"), ftMemo);
        Q->CreateDataSet();
        // The rows are picked for their differences. CODIGO_EMPRESA runs 2, 1, 3 while the company
        // table runs 1, 2, 3, so a lookup that followed the row number instead of the key would
        // show the wrong company. The third row's TIPO "X" is in neither the radio group's nor the
        // combo's list, and the last two rows have a null OBS.
        Q->AppendRecord({"Ana", 1234.5, "S", "A", 2, "linha 1"});
        Q->AppendRecord({"Beto", 2.0, "N", "P", 1, QVariant()});
        Q->AppendRecord({"Caio", 30.0, "S", "X", 3, QVariant()});
        Q->First();
        // FieldByName gives a plain TField, and the static cast is valid because VALOR is an
        // ftFloat. With this format 1234.5 is shown as "1.234,50".
        static_cast<TNumericField*>(Q->FieldByName(QStringLiteral("VALOR")))->SetDisplayFormat(QStringLiteral(",0.00"));
        DS = new TDataSource(this);
        DS->SetDataSet(Q);

        Q_Empresa = new TMemTable(this);
        Q_Empresa->FieldDefs().Add(QStringLiteral("CODIGO_EMPRESA"), ftInteger);
        Q_Empresa->FieldDefs().Add(QStringLiteral("RAZAO_SOCIAL"), ftString, 30);
        Q_Empresa->CreateDataSet();
        Q_Empresa->AppendRecord({1, "(01) Matriz"});
        Q_Empresa->AppendRecord({2, "(02) Filial Sul"});
        Q_Empresa->AppendRecord({3, "(03) Filial Norte"});
        Q_Empresa->First();
        // Set after the table is filled and rewound, so the setup's own moves leave empresaVista
        // empty, but before cbEmpresa is bound, so the move that brings the list to company 2 is
        // caught whenever it comes.
        Q_Empresa->AfterScroll = [this](TDataSet* d) { empresaVista = d->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(); };
        DS_Empresa = new TDataSource(this);
        DS_Empresa->SetDataSet(Q_Empresa);

        edtNome = Liga(Make<TDBEdit>(this, this, "edtNome", {10, 10, 200, 24}), "NOME");
        edtValor = Liga(Make<TDBEdit>(this, this, "edtValor", {10, 40, 200, 24}), "VALOR");
        chkAtivo = Liga(Make<TDBCheckBox>(this, this, "chkAtivo", {10, 70, 200, 24}), "ATIVO");
        // The field holds text, so the box needs both strings: "S" in the field shows as checked,
        // and unchecking writes "N".
        chkAtivo->SetValueChecked(QStringLiteral("S"));
        chkAtivo->SetValueUnchecked(QStringLiteral("N"));
        rgTipo = Liga(Make<TDBRadioGroup>(this, this, "rgTipo", {10, 100, 200, 24}), "TIPO");
        rgTipo->SetHeight(60);
        // Items and Values are parallel lists matched by index: choosing item 1, "Pendente",
        // writes Values[1], "P". Add to both in the same order, or captions and stored values
        // drift apart.
        rgTipo->Items()->Add(QStringLiteral("Apto"));
        rgTipo->Items()->Add(QStringLiteral("Pendente"));
        rgTipo->Values()->Add(QStringLiteral("A"));
        rgTipo->Values()->Add(QStringLiteral("P"));
        lblNome = Liga(Make<TDBText>(this, this, "lblNome", {10, 170, 200, 24}), "NOME");
        cbEmpresa = Liga(Make<TDBLookupComboBox>(this, this, "cbEmpresa", {10, 200, 200, 24}), "CODIGO_EMPRESA");
        cbEmpresa->SetListSource(DS_Empresa);
        // KeyField names the column in the list table that is compared with the control's own data
        // field; both happen to be called CODIGO_EMPRESA. ListField is the column whose text is
        // shown, so key 2 reads "(02) Filial Sul".
        cbEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
        cbEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
        // Bound to the same field as rgTipo, so a value written through one control must show up
        // in the other.
        cbTipo = Liga(Make<TDBComboBox>(this, this, "cbTipo", {10, 230, 200, 24}), "TIPO");
        cbTipo->Items()->Add(QStringLiteral("A"));
        cbTipo->Items()->Add(QStringLiteral("P"));
        mmObs = Liga(Make<TDBMemo>(this, this, "mmObs", {10, 260, 200, 24}), "OBS");
        mmObs->SetHeight(50);
        nav = new TDBNavigator(this);
        nav->SetParent(this);
        nav->SetTop(320);
        nav->SetDataSource(DS);
    }
    // A template, so that each control comes back as its own type and can be assigned straight to
    // its member. DS must exist by the time this is called, which is why the sources are built
    // first.
    template <class C>
    C* Liga(C* c, const char* field) {
        c->SetDataSource(DS);
        c->SetDataField(QString::fromLatin1(field));
        return c;
    }
    // Reads the field, not the edit. Comparing the two shows whether typed text has been written
    // yet.
    QString Nome() { return Q->FieldByName(QStringLiteral("NOME"))->AsString(); }

    TMemTable *Q, *Q_Empresa;
    TDataSource *DS, *DS_Empresa;
    TDBEdit *edtNome, *edtValor;
    TDBCheckBox* chkAtivo;
    TDBRadioGroup* rgTipo;
    TDBText* lblNome;
    TDBLookupComboBox* cbEmpresa;
    TDBComboBox* cbTipo;
    TDBMemo* mmObs;
    TDBNavigator* nav;
    // The company name at the last scroll of Q_Empresa, which is how a test sees the list table
    // move without asking the combo.
    QString empresaVista;
};

class DBCtrlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = CreateForm<TF_Cadastro>(Application);
        form->Show();
    }
    // TearDown runs before the fixture's members are destroyed, so the form goes while ui still
    // exists. Locals of the test body are already gone by then, so a handler left on the form must
    // not use them if it can still fire.
    void TearDown() override { delete form; }
    TestUi ui;
    TF_Cadastro* form = nullptr;
};

} // namespace

TEST_F(DBCtrlsTest, EditShowsTheFieldAndFollowsTheCursor) {
    EXPECT_EQ(form->edtNome->Text(), QStringLiteral("Ana"));
    EXPECT_EQ(form->edtValor->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(form->lblNome->Caption(), QStringLiteral("Ana"));
    EXPECT_EQ(form->mmObs->Text(), QStringLiteral("linha 1"));
    form->Q->Next();
    EXPECT_EQ(form->edtNome->Text(), QStringLiteral("Beto"));
    EXPECT_EQ(form->lblNome->Caption(), QStringLiteral("Beto"));
    // Beto's OBS is null: the memo has to go blank and not keep "linha 1" from the row before.
    EXPECT_EQ(form->mmObs->Text(), QString());
    // Focused, the edit shows the edit text: the edit format, else the display one.
    static_cast<TNumericField*>(form->Q->FieldByName(QStringLiteral("VALOR")))->SetEditFormat(QStringLiteral("0.##"));
    // The new edit format does not touch an edit without focus: it still shows 2.0 through
    // ",0.00". Focus switches it to "0.##", whose optional decimals vanish for a whole number,
    // giving "2".
    EXPECT_EQ(form->edtValor->Text(), QStringLiteral("2,00"));
    ASSERT_TRUE(ui.robot.Focus(form->edtValor).Ok());
    EXPECT_EQ(form->edtValor->Text(), QStringLiteral("2"));
}

TEST_F(DBCtrlsTest, TypingEditsTheDatasetAndTheValueReachesTheFieldOnExit) {
    QString seenOnExit;
    // The handler records the field as it stands when OnExit runs. Finding "Zeca" there proves
    // that the value is written before the handler is called, which validation code in an OnExit
    // depends on.
    form->edtNome->OnExit = [&](TObject*) { seenOnExit = form->Nome(); };
    ASSERT_TRUE(ui.robot.TypeOver(form->edtNome, QStringLiteral("Zeca")).Ok());
    EXPECT_EQ(form->Q->State(), dsEdit);
    EXPECT_EQ(form->edtNome->Text(), QStringLiteral("Zeca"));
    // Typing has already put the dataset in edit, yet the field keeps the old value until the
    // focus leaves the control.
    EXPECT_EQ(form->Nome(), QStringLiteral("Ana"));
    ASSERT_TRUE(ui.robot.Focus(form->edtValor).Ok());
    EXPECT_EQ(form->Nome(), QStringLiteral("Zeca"));
    EXPECT_EQ(seenOnExit, QStringLiteral("Zeca"));

    // Esc takes the field's value back into the edit.
    ASSERT_TRUE(ui.robot.TypeOver(form->edtValor, QStringLiteral("77")).Ok());
    ASSERT_TRUE(ui.robot.PressKey(VK_ESCAPE).Ok());
    // VALOR still holds 1234.5, since "77" never left the edit. No edit format is set in this
    // test, so the focused edit falls back on the display format.
    EXPECT_EQ(form->edtValor->Text(), QStringLiteral("1.234,50"));

    // A value the field refuses reaches the handler and keeps the focus in the edit.
    QStringList handled;
    Application->OnException = [&](TObject*, Exception& e) { handled << e.Message(); };
    ASSERT_TRUE(ui.robot.TypeOver(form->edtValor, QStringLiteral("abc")).Ok());
    // Leaving the edit is what tries to convert "abc". The conversion error goes to the handler
    // set above, and the robot reports the move as failed.
    EXPECT_TRUE(ui.robot.Focus(form->edtNome).Failed());
    // The handler refers to a local list while Application outlives the test, so it has to be
    // removed before the body ends.
    Application->OnException = nullptr;
    EXPECT_EQ(handled.join(u'|').toStdString(), "'abc' is not a valid floating point value");
    EXPECT_EQ(form->ActiveControl(), form->edtValor);
}

TEST_F(DBCtrlsTest, EditTakesTheFieldsMaskAndWritesTheValueWithoutLiterals) {
    TField* nome = form->Q->FieldByName(QStringLiteral("NOME"));
    // The value is stored and posted while the field has no mask, so "ABC1234" goes in as it is
    // and the dataset is back in browse before the typing starts.
    form->Q->Edit();
    nome->SetAsString(QStringLiteral("ABC1234"));
    form->Q->Post();
    // In a Delphi mask the ">" turns letters to upper case and the "0" in the second part leaves
    // literals out of the stored value. So "xyz9876" is shown as "XYZ-9876" and saved as
    // "XYZ9876".
    nome->SetEditMask(QStringLiteral(">LLL-9999;0;_"));
    EXPECT_EQ(form->edtNome->EditMask(), QStringLiteral(">LLL-9999;0;_"));
    EXPECT_EQ(form->edtNome->EditText(), QStringLiteral("ABC-1234"));
    ASSERT_TRUE(ui.robot.TypeOver(form->edtNome, QStringLiteral("xyz9876")).Ok());
    ASSERT_TRUE(ui.robot.Focus(form->edtValor).Ok());
    EXPECT_EQ(nome->AsString(), QStringLiteral("XYZ9876"));
    EXPECT_EQ(form->edtNome->EditText(), QStringLiteral("XYZ-9876"));
}

TEST_F(DBCtrlsTest, AMaskWithLiteralsShowsTheWholeValueOfAFieldAsLongAsItsDigits) {
    // An access key or a CNPJ: the field holds the digits only, the edit shows
    // them with the mask's literals, longer than the field.
    TField* nome = form->Q->FieldByName(QStringLiteral("NOME"));
    form->Q->Edit();
    // Ten digits fill the field, but with two dots and a dash the edit shows 13 characters. An
    // edit that limited its text to the field's size would cut the last three.
    nome->SetAsString(QStringLiteral("1234567890"));
    form->Q->Post();
    nome->SetEditMask(QStringLiteral("99.999.999-99;0;_"));
    EXPECT_EQ(form->edtNome->EditText(), QStringLiteral("12.345.678-90"));
    ASSERT_TRUE(ui.robot.TypeOver(form->edtNome, QStringLiteral("9876543210")).Ok());
    ASSERT_TRUE(ui.robot.Focus(form->edtValor).Ok());
    EXPECT_EQ(nome->AsString(), QStringLiteral("9876543210"));
    EXPECT_EQ(form->edtNome->EditText(), QStringLiteral("98.765.432-10"));
}

TEST_F(DBCtrlsTest, ControlsRefuseTypingWhenTheSourceDoesNotEdit) {
    form->DS->SetAutoEdit(false);
    // The robot reports Ok even though the control takes nothing, because the typing itself was
    // carried out. The refusal shows in the checks that follow: dataset in browse, text unchanged.
    ASSERT_TRUE(ui.robot.TypeOver(form->edtNome, QStringLiteral("Zeca")).Ok());
    EXPECT_EQ(form->Q->State(), dsBrowse);
    EXPECT_EQ(form->edtNome->Text(), QStringLiteral("Ana"));
    // A refused click must leave the box as it was too; a box that flipped while the field kept
    // "S" would show a value the record does not have.
    ASSERT_TRUE(ui.robot.Check(form->chkAtivo, false).Ok());
    EXPECT_TRUE(form->chkAtivo->Checked());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("ATIVO"))->AsString(), QStringLiteral("S"));
}

TEST_F(DBCtrlsTest, CheckRadioAndComboWriteTheirValues) {
    EXPECT_TRUE(form->chkAtivo->Checked());
    EXPECT_EQ(form->rgTipo->ItemIndex(), 0);
    // Unlike the edits, the check box writes at the click: the field reads "N" without the focus
    // having moved.
    ASSERT_TRUE(ui.robot.Check(form->chkAtivo, false).Ok());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("ATIVO"))->AsString(), QStringLiteral("N"));
    EXPECT_EQ(form->Q->State(), dsEdit);
    ASSERT_TRUE(ui.robot.Select(form->rgTipo, 1).Ok());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("P"));
    // The combo was never touched. It shows "P" because the radio group's write to TIPO is passed
    // on to the other controls bound to that field; the next step checks the opposite direction.
    EXPECT_EQ(form->cbTipo->Text(), QStringLiteral("P"));
    ASSERT_TRUE(ui.robot.Select(form->cbTipo, 0).Ok());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("A"));
    EXPECT_EQ(form->rgTipo->ItemIndex(), 0);
    form->Q->Post();
    // A value outside the radio group's list leaves it without a choice.
    form->Q->Last();
    EXPECT_EQ(form->rgTipo->ItemIndex(), -1);
    EXPECT_TRUE(form->chkAtivo->Checked());
}

TEST_F(DBCtrlsTest, LookupComboFollowsTheKeyAndMovesTheListDataset) {
    EXPECT_EQ(form->cbEmpresa->Text(), QStringLiteral("(02) Filial Sul"));
    // Nothing in this test has moved a table yet, so the list table was brought to key 2 by the
    // binding or the showing of the form.
    EXPECT_EQ(form->empresaVista, QStringLiteral("(02) Filial Sul"));
    form->Q->Next();
    EXPECT_EQ(form->cbEmpresa->KeyValue().toInt(), 1);
    EXPECT_EQ(form->empresaVista, QStringLiteral("(01) Matriz"));
    // Asserted, not merely expected, because index 2 is picked next and needs three entries in the
    // list.
    ASSERT_EQ(form->cbEmpresa->ListCount(), 3);
    // Picking entry 2 writes its key, 3, to the data field. The text then comes from the list row
    // with that key.
    ASSERT_TRUE(ui.robot.Run(form->cbEmpresa, [&] { form->cbEmpresa->UserSelect(2); }).Ok());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(), 3);
    EXPECT_EQ(form->cbEmpresa->Text(), QStringLiteral("(03) Filial Norte"));

    // Without a data field the key is set from code only.
    auto* solto = new TDBLookupComboBox(form);
    // Owned by the form, so TearDown frees it. It shares DS_Empresa with cbEmpresa but has no data
    // source, so no record supplies its key.
    solto->SetParent(form);
    solto->SetListSource(form->DS_Empresa);
    solto->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    solto->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    solto->SetKeyValue(1);
    EXPECT_EQ(solto->Text(), QStringLiteral("(01) Matriz"));
    // No company has key 9, so the text goes blank instead of keeping the previous "(01) Matriz".
    solto->SetKeyValue(9);
    EXPECT_EQ(solto->Text(), QString());
}

TEST_F(DBCtrlsTest, NavigatorButtonsFollowTheStateAndDeleteAsks) {
    TDBNavigator* n = form->nav;
    EXPECT_FALSE(n->ButtonEnabled(nbFirst));
    EXPECT_TRUE(n->ButtonEnabled(nbNext));
    EXPECT_FALSE(n->ButtonEnabled(nbPost));
    // The cursor is now on the third and last row, so the forward and backward buttons swap their
    // states.
    n->BtnClick(nbLast);
    EXPECT_FALSE(n->ButtonEnabled(nbNext));
    EXPECT_TRUE(n->ButtonEnabled(nbPrior));
    n->BtnClick(nbEdit);
    EXPECT_TRUE(n->ButtonEnabled(nbPost));
    EXPECT_FALSE(n->ButtonEnabled(nbEdit));
    // Back to browse with nothing changed, so that the deletes start from a clean state on the
    // last record.
    n->BtnClick(nbCancel);
    // The answer is registered before the click because the question is asked inside BtnClick.
    // Cancel leaves the three records; the same click answered with mrOk leaves two.
    ui.ExpectConfirm(QStringLiteral("Delete record?"), mrCancel);
    n->BtnClick(nbDelete);
    EXPECT_EQ(form->Q->RecordCount(), 3);
    ui.ExpectConfirm(QStringLiteral("Delete record?"), mrOk);
    n->BtnClick(nbDelete);
    EXPECT_EQ(form->Q->RecordCount(), 2);
}

TEST_F(DBCtrlsTest, MemoTypingReachesTheFieldOnExit) {
    // Beto's OBS is null, so the typed text is the whole value. On the first record "linha 1"
    // would already be there.
    form->Q->Next();
    ASSERT_TRUE(ui.robot.Type(form->mmObs, QStringLiteral("nova obs")).Ok());
    EXPECT_EQ(form->Q->State(), dsEdit);
    ASSERT_TRUE(ui.robot.Focus(form->edtNome).Ok());
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("OBS"))->AsString(), QStringLiteral("nova obs"));
}

TEST(DBCtrlGrid, PanelsShowEachRecordAndTheLiveOneFollowsTheCursor) {
    TestUi ui;
    TForm* f = CreateForm<TForm>(Application);
    auto* q = new TMemTable(f);
    q->FieldDefs().Add(QStringLiteral("DESCRICAO_CAMPO"), ftString, 20);
    q->FieldDefs().Add(QStringLiteral("VALOR_CAMPO"), ftString, 20);
    q->CreateDataSet();
    q->AppendRecord({"Código de barras", "123"});
    q->AppendRecord({"Vencimento", "10/05/2024"});
    q->AppendRecord({"Valor", "150,00"});
    q->First();
    auto* ds = new TDataSource(f);
    ds->SetDataSet(q);
    auto* grid = new TDBCtrlGrid(f);
    grid->SetParent(f);
    // Two panels for three records, so the grid has to scroll to show the last one.
    grid->SetRowCount(2);
    grid->SetPanelHeight(30);
    grid->SetDataSource(ds);
    auto* texto = new TDBText(f);
    // Controls parented to the grid serve as the pattern for each panel. They are live on the
    // current record, while PanelTexts gives what they show for another, in the order they were
    // added.
    texto->SetParent(grid);
    texto->SetDataSource(ds);
    texto->SetDataField(QStringLiteral("DESCRICAO_CAMPO"));
    auto* valor = new TDBEdit(f);
    valor->SetParent(grid);
    valor->SetLeft(120);
    valor->SetDataSource(ds);
    valor->SetDataField(QStringLiteral("VALOR_CAMPO"));
    f->Show();
    EXPECT_EQ(grid->PanelTexts(1), (QStringList{"Vencimento", "10/05/2024"}));
    // Reading panel 1 did not move the cursor: the live edit still shows the first record.
    EXPECT_EQ(valor->Text(), QStringLiteral("123"));
    ASSERT_TRUE(ui.robot.Run(grid, [&] { grid->UserClickPanel(1); }).Ok());
    EXPECT_EQ(valor->Text(), QStringLiteral("10/05/2024"));
    q->Last();
    // With the cursor on record 2 and two panels, records 1 and 2 are visible. Record 2 sits in
    // panel 1, and record 0 has scrolled out, which PanelIndexOf reports as -1.
    EXPECT_EQ(grid->TopRecord(), 1);
    EXPECT_EQ(grid->PanelIndexOf(2), 1);
    EXPECT_EQ(grid->PanelIndexOf(0), -1);
    delete f;
}

TEST_F(DBCtrlsTest, TheRadioGroupTellsEachChangeOfItsValueByClickOrByTheData) {
    QStringList vistos;
    // Attached after the form is shown, so loading the first value "A" is not in the list.
    form->rgTipo->OnChange = [&](TObject*) { vistos << form->rgTipo->Value(); };
    // Rows "A", "P", "X": a row of the same value tells nothing, one outside the list tells.
    form->Q->Next();
    form->Q->Next();
    form->Q->First();
    form->Q->First();
    // Next gives "P", Next gives "X", the first First gives "A", and the second First stays on "A"
    // and adds nothing. "X" is reported although no button stands for it.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("P"), QStringLiteral("X"), QStringLiteral("A")}));
    vistos.clear();
    ASSERT_TRUE(ui.robot.Select(form->rgTipo, 1).Ok());
    // One click makes one entry, although it changes both the control and the field that the
    // control listens to.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("P")});
    EXPECT_EQ(form->Q->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("P"));
    // The click left the dataset in edit, so the field can be set directly. This is the change by
    // data, without a click.
    form->Q->FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("A"));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("P"), QStringLiteral("A")}));
    // Drops the pending edit before the handler is replaced. TIPO returns to "A", the value
    // already shown.
    form->Q->Cancel();
    // Its form going tells nothing.
    form->rgTipo->OnChange = [&](TObject*) { ADD_FAILURE() << "OnChange while the form goes"; };
}
