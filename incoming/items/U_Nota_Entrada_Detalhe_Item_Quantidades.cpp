// The item editor's values panel: box and purchase quantities with the unit
// conversion into the stock quantity, unit value, discount, goods value and
// freight. Each exit recomputes the totals; a real change frees the manual
// tax values; every exit then lets the tax situations recompute the taxes.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Asks the database for the factor that turns one purchase unit of a material into stock units.
constexpr const char* kFator =
    "SELECT /*PRG #1757*/ kaldo_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO";

// Offers only units that have a conversion for the material. The codes are compared in upper case,
// so "cx" and "CX" match.
constexpr const char* kUnidades = R"(SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO
  FROM KALDO_MAT.UNIDADE_MEDIDA U
  JOIN KALDO_MAT.CONVERSAO_UNIDADE C ON upper(C.CODIGO_UNIDADE_MEDIDA) = upper(U.CODIGO_UNIDADE_MEDIDA)
 WHERE C.CODIGO_MATERIAL = :material
 ORDER BY U.CODIGO_UNIDADE_MEDIDA)";

// A missing field and a null one both read as 0. The old and new comparisons in the handlers below
// therefore see no change when an empty field becomes 0.
double Valor(TDataSet* ds, const char* campo) {
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace

// Creates the unit list and connects the events; the edits and boxes must already exist. Most
// fields work as a pair: OnEnter remembers the value before typing and OnExit compares it with the
// value afterwards.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaMaterialQuantidades() {
    Q_Unidade = Make<TQuery>(this, QStringLiteral("Q_Unidade"));
    Q_Unidade->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Unidade->SQL().SetText(QString::fromUtf8(kUnidades));
    DS_Unidade = Make<TDataSource>(this, QStringLiteral("DS_Unidade"));
    DS_Unidade->SetDataSet(Q_Unidade);
    DBLookupComboBox1->SetListSource(DS_Unidade);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBLookupComboBox1->SetListField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    using F = TF_Nota_Entrada_Detalhe_Item_Novo;
    DBEdit1->OnExit = Method(this, &F::DBEdit1Exit);
    DBEdit1->OnKeyDown = Method(this, &F::DBEdit1KeyDown);
    b_fornecedor->OnClick = Method(this, &F::b_fornecedorClick);
    Edit1->OnExit = Method(this, &F::Edit1Exit);
    DBEdit19->OnEnter = Method(this, &F::DBEdit19Enter);
    DBEdit19->OnExit = Method(this, &F::DBEdit19Exit);
    DBEdit13->OnEnter = Method(this, &F::DBEdit13Enter);
    DBEdit13->OnExit = Method(this, &F::DBEdit13Exit);
    // Closing the list or leaving the unit box runs the quantity's exit handler, because the stock
    // quantity depends on both the unit and the quantity.
    DBLookupComboBox1->OnCloseUp = Method(this, &F::DBEdit13Exit);
    DBLookupComboBox1->OnExit = Method(this, &F::DBEdit13Exit);
    DBLookupComboBox1->OnKeyUp = Method(this, &F::DBLookupComboBox1KeyUp);
    DBEdit3->OnEnter = Method(this, &F::DBEdit3Enter);
    DBEdit3->OnExit = Method(this, &F::DBEdit3Exit);
    DBEdit14->OnEnter = Method(this, &F::DBEdit14Enter);
    DBEdit14->OnExit = Method(this, &F::DBEdit14Exit);
    DBEdit12->OnEnter = Method(this, &F::DBEdit12Enter);
    DBEdit12->OnExit = Method(this, &F::DBEdit12Exit);
    DBEdit17->OnEnter = Method(this, &F::DBEdit17Enter);
    DBEdit17->OnExit = Method(this, &F::DBEdit17Exit);
    DBEdit46->OnEnter = Method(this, &F::DBEdit46Enter);
    DBEdit46->OnExit = Method(this, &F::DBEdit46Exit);
    cbNaoConsideraDesconto->OnClick = Method(this, &F::cbNaoConsideraDescontoClick);
}

// Guards the exit handlers, so leaving a disabled or read-only field, or having no open item
// table, triggers no recalculation.
bool TF_Nota_Entrada_Detalhe_Item_Novo::EditavelValor(TDBEdit* e) const {
    return e->Enabled() && !e->ReadOnly() && MainTable && MainTable->Active();
}

// Leaves the tax boxes unticked so that the taxes can be computed again. A box that is already
// clear would fire no change, so its click handler is called directly and the same handling runs
// for each box.
void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaCaixasImpostos(bool desoneracao) {
    std::vector<TDBCheckBox*> caixas{chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS};
    if (desoneracao) caixas.push_back(chkLiberadaValorDesoneracao);
    for (TDBCheckBox* c : caixas) {
        // Unticking runs the box's click through the change.
        if (c->Checked())
            c->SetChecked(false);
        else
            chkLiberadoICMSClick(c);
    }
}

// Builds the list of what verifica_situacao may recompute. A ticked box holds back its own amount,
// while the IPI, PIS/COFINS and ISS bases follow only a real change. With nothing changed and only
// the IPI box ticked, the ICMS base and the ICMS, PIS, COFINS and ISS amounts are requested, but
// the IPI amount and those three bases are not. Callers must run LiberaCaixasImpostos first, since
// the boxes are read here.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaPorValor(bool mudou) {
    TDataSet* i = MainTable;
    auto s = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsString(); };
    std::array<bool, kAtualizaCount> a{};
    a[atualiza_base] = !chkLiberadaBaseICMS->Checked();
    a[atualiza_valor_imposto] = !chkLiberadoICMS->Checked();
    a[atualiza_base_ipi] = mudou;
    a[atualiza_valor_ipi] = !chkLiberadoIPI->Checked();
    a[atualiza_base_pis_cofins] = mudou;
    a[atualiza_base_iss] = mudou;
    a[atualiza_valor_pis] = !chkLiberadoPIS->Checked();
    a[atualiza_valor_cofins] = !chkLiberadoCOFINS->Checked();
    a[atualiza_valor_iss] = !chkLiberadoISS->Checked();
    a[atualiza_valor_desoneracao] = false;
    verifica_situacao(s("CODIGO_SITUACAO_TRIBUTARIA"), s("SITUACAO_TRIBUTARIA_IPI"), s("SITUACAO_TRIBUTARIA_PIS"), false, a);
}

// Does nothing unless the setting is present and equal to 1. A missing, closed or empty Q_BO
// counts as no report.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
    if (!Contexto.FsolicitarBoletimOcorrencia || *Contexto.FsolicitarBoletimOcorrencia != 1) return;
    TQuery* bo = Contexto.Q_BO;
    const bool comBoletim = bo && bo->Active() && !bo->IsEmpty();
    if (comBoletim)
        MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
                   mtWarning, TMsgDlgButtons() << mbOK);
    // The three fields are locked or unlocked together, whichever one was entered. Disabling them
    // also makes EditavelValor false, so their exit handlers then do nothing.
    for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) e->SetEnabled(!comBoletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(TObject*) { qtde_caixas_Old = Valor(MainTable, "QUANTIDADE_CAIXA"); }

// Only records the new box count; no total or tax is recomputed from it here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TObject*) {
    if (!EditavelValor(DBEdit19)) return;
    qtde_caixas_New = Valor(MainTable, "QUANTIDADE_CAIXA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TObject*) {
    verificaBoletimNotaEntrada();
    // Reads the text as well as the field, so a cleared box counts as 0 whatever the table holds.
    quantidade_Old = DBEdit13->Text().isEmpty() ? 0 : Valor(MainTable, "QUANTIDADE_CONVERSAO");
    qtd_compra_old = quantidade_Old;
    qtd_estoque_old = Valor(MainTable, "QUANTIDADE_UND");
}

// Recomputes everything that depends on the purchase quantity or its unit. It can run several
// times without a new OnEnter, since the unit box calls it on key up, close-up and exit. That is
// why the last step moves the old quantity forward: otherwise one change would untick the tax
// boxes again on each call.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject*) {
    if (!EditavelValor(DBEdit13)) return;
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // The fields below can be assigned only while the row is in edit or insert state.
    if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
    // 1: the stock quantity, unless the user types it.
    if (vCalculaQtdeEstoque) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kFator));
        q.ParamByName(QStringLiteral("cod_material")).SetAsFloat(f("CODIGO_MATERIAL")->AsFloat());
        q.ParamByName(QStringLiteral("unidade")).SetAsString(f("CODIGO_UNIDADE_MEDIDA")->AsString());
        q.Open();
        // Stock quantity is factor times purchase quantity: a factor of 12 and 5 purchased units
        // give 60. A null factor reads as 0 and makes the stock quantity 0.
        Qtde_Conv = q.FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat() * f("QUANTIDADE_CONVERSAO")->AsFloat();
        f("QUANTIDADE_UND")->SetAsFloat(Qtde_Conv);
    }
    // 2
    Valor_Total_Item(DBEdit13);
    // DBEdit13 is passed instead of the sender, so the calculation sees the quantity field even
    // when the unit box raised the event.
    Valor_Unitario(DBEdit13);
    Valor_Total(DBEdit13);
    // 3
    qtd_estoque_new = Valor(i, "QUANTIDADE_UND");
    qtd_compra_new = DBEdit13->Text().isEmpty() ? 0 : Valor(i, "QUANTIDADE_CONVERSAO");
    quantidade_new = Valor(i, "QUANTIDADE_CONVERSAO");
    // 4-5
    const bool mudou = quantidade_Old != quantidade_new;
    // Only the purchase quantity is compared. Choosing another unit with the quantity still at 5
    // recomputes stock and totals but leaves ticked tax boxes alone.
    if (mudou) LiberaCaixasImpostos(false);
    RecalculaPorValor(mudou);
    // 6
    const bool agregado = f("QUANTIDADE_CONVERSAO")->AsFloat() == 1 && vOperacaoControlePatrimonial == QLatin1String("A");
    // The tab is shown only for a quantity of exactly 1 with operation "A"; changing the quantity
    // to 2 hides it again.
    TabSheet7->SetTabVisible(agregado);
    // 7
    quantidade_Old = quantidade_new;
}

// Moving through the units with the keyboard recalculates on each key released, without waiting
// for the box to be left.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1KeyUp(TObject* Sender, Word&, TShiftState) { DBEdit13Exit(Sender); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject*) {
    verificaBoletimNotaEntrada();
    valor_unitario_Old = Valor(MainTable, "VALOR_UNITARIO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject*) {
    verificaBoletimNotaEntrada();
    valor_total_Old = Valor(MainTable, "VALOR_MERCADORIA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject*) { desconto_Old = Valor(MainTable, "PERCENTUAL_DESCONTO_ITEM"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject*) { valor_frete_Old = Valor(MainTable, "VALOR_FRETE"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject*) { valorDescontoOld = Valor(MainTable, "VALOR_DESCONTO_ITEM"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject* Sender) {
    if (!EditavelValor(DBEdit3)) return;
    // Read before the totals are recomputed, so the comparison uses the value as the user left it.
    valor_unitario_new = Valor(MainTable, "VALOR_UNITARIO_ITEM");
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    const bool mudou = valor_unitario_new != valor_unitario_Old;
    // The unit value is the one field here whose change also clears the desoneracao box; the other
    // handlers pass false.
    if (mudou) LiberaCaixasImpostos(true);
    RecalculaPorValor(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject* Sender) {
    if (!EditavelValor(DBEdit14)) return;
    Valor_Total(Sender);
    // The goods value was typed directly, so the unit values are worked back from it, but only
    // when the note's stock flag is 1.
    if (FlagNota(Contexto.Estoque) == 1) {
        Valor_Unitario(Sender);
        Valor_Unitario_Item(Sender);
    }
    // Taken after Valor_Total has run, so the comparison uses the goods value as it stands after
    // that call.
    valor_total_New = Valor(MainTable, "VALOR_MERCADORIA");
    const bool mudou = valor_total_Old != valor_total_New;
    if (mudou) LiberaCaixasImpostos(false);
    RecalculaPorValor(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject* Sender) {
    if (!EditavelValor(DBEdit12)) return;
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    desconto_New = Valor(MainTable, "PERCENTUAL_DESCONTO_ITEM");
    const bool mudou = desconto_Old != desconto_New;
    if (mudou) LiberaCaixasImpostos(false);
    RecalculaPorValor(mudou);
}

// Freight refreshes the total and the unit value but does not call Valor_Total_Item, unlike the
// quantity, unit value and discount handlers.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject* Sender) {
    if (!EditavelValor(DBEdit46)) return;
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    valor_frete_New = Valor(MainTable, "VALOR_FRETE");
    const bool mudou = valor_frete_Old != valor_frete_New;
    if (mudou) LiberaCaixasImpostos(false);
    RecalculaPorValor(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject* Sender) {
    if (!EditavelValor(DBEdit17)) return;
    valorDescontoNew = Valor(MainTable, "VALOR_DESCONTO_ITEM");
    const bool mudou = valorDescontoNew != valorDescontoOld;
    // Here the totals too depend on a real change, so passing through the field leaves them alone.
    // configurarCampoDesconto comes first, with the typed discount and the item's key, ahead of
    // the recalculation.
    if (mudou) {
        configurarCampoDesconto(QStringLiteral("S"), valorDescontoNew, Valor(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
        Valor_Total_Item(Sender);
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        LiberaCaixasImpostos(false);
    }
    RecalculaPorValor(mudou);
}

// Switching the discount option recomputes the taxes on the current row. Clicks raised while the
// form is not showing or the table is closed are ignored.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*) {
    if (!Showing() || !MainTable || !MainTable->Active()) return;
    TDataSet* i = MainTable;
    // A row no longer edited (the box follows a cancelled row) has nothing to recompute.
    if (i->State() != dsEdit && i->State() != dsInsert) return;
    LiberaCaixasImpostos(false);
    auto s = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsString(); };
    std::array<bool, kAtualizaCount> a{};
    // Every amount and base is requested without looking at the boxes or at an old value, because
    // the option itself is the change. The desoneracao value is the exception, taken out on the
    // next line.
    a.fill(true);
    a[atualiza_valor_desoneracao] = false;
    verifica_situacao(s("CODIGO_SITUACAO_TRIBUTARIA"), s("SITUACAO_TRIBUTARIA_IPI"), s("SITUACAO_TRIBUTARIA_PIS"), true, a);
}

} // namespace kaldo
