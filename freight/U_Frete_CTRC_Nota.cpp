/*
 * Builds the dialog that edits one transported note and moves values between its data-bound
 * controls and the row behind the data source given to the constructor. The note model decides
 * which main panel shows, and inside the NF-e panel the own-note box chooses between the search
 * row and the access-key row; a change of model also empties the typed fields. The search stores
 * the chosen key and number in the row and then runs the number field's exit handler, which fills
 * in the access key. Closing reopens the note list with the bill id it had before.
 */
#include "freight/U_Frete_CTRC_Nota.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// The constructor does not set this pointer; the destructor clears it when it names the form being
// destroyed.
TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

// b_nota_saidaClick stores what the search returns as SEQUENCIAL_NOTA_SAIDA, so that column has to
// stay in the select list. The inner join drops invoices without a NOTA_SAIDA row, and the OR
// admits a FORMA_EMISSAO of 2 whatever the SITUACAO.
const char* const TF_Frete_CTRC_Nota::kSQLNotasSaida = R"(SELECT NF.NUMERO_DOCUMENTO "Nota Saida", NF.SERIE "Série",
       NF.DATA_EMISSAO "Data Emissão", NF.CHAVE_ACESSO "Chave de Acesso", NS.SEQUENCIAL_NOTA_SAIDA "Sequencial"
  FROM KALDO_NFE.NOTA_FISCAL NF
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
 WHERE NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)";

namespace {

// Turns the key the search returned into the number kept in NUMERO_DOCUMENTO.
constexpr const char* kNumeroNota = R"(SELECT /*PRG#CTRC*/ NOTA_SAIDA FROM KALDO_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL)";
// "The first row": the lowest key of the notes of that number.
constexpr const char* kChaveAcesso = R"(SELECT /*PRG#CTRC*/ CHAVE_ACESSO FROM KALDO_NFE.NOTA_FISCAL
 WHERE NUMERO_DOCUMENTO = :NUMERO ORDER BY ID_NOTA_FISCAL LIMIT 1)";

// Runs a one-parameter lookup and hands the open query to the caller, whose unique_ptr frees it.
// The result may have no row, so callers test IsEmpty before they read a field.
std::unique_ptr<TQuery> Le(const char* texto, const char* parametro, const Variant& valor) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    q->ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q->Open();
    return q;
}

// The label belongs to `dono`, so nothing is returned or freed here. It sits 3 pixels below the
// given top to line up with the text of a field there: a field at 8 has its label at 11. The width
// of 10 is a placeholder, as AutoSize fits the caption.
void Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, int left, int top) {
    auto* l = new TLabel(dono);
    l->SetParent(pai);
    l->SetBounds(left, top + 3, 10, 13);
    l->SetAutoSize(true);
    l->SetCaption(texto);
}

// Takes any control class that has a data source, a data field and a tab stop. Names go through
// fromLatin1, so keep them plain ASCII.
template <class E>
E* Campo(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* e = Make<E>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

TDBNumEdit* Dinheiro(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo,
                     TBounds b) {
    auto* e = Campo<TDBNumEdit>(dono, pai, nome, ds, campo, b);
    e->SetDecimals(2);
    return e;
}

// In the VCL a panel shows its own name until the caption is changed, hence the empty caption
// after Make has named it.
TPanel* Painel(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* p = Make<TPanel>(dono, pai, QString::fromLatin1(nome), b);
    p->SetCaption(QString());
    p->SetBevelOuter(bvNone);
    return p;
}

} // namespace

// `ds` is kept but not owned, and the bound controls point to it, so it has to stay valid while
// the form is in use. MostraGrupos comes last because it touches both main panels and the own-note
// box, which must exist by then.
TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TComponent* owner, TDataSource* ds) : TF_DetailGrid2(owner), ds_(ds) {
    SetName(QStringLiteral("F_Frete_CTRC_Nota"));
    SetCaption(QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
    SetClientWidth(560);
    SetClientHeight(290);
    SetPosition(poScreenCenter);

    auto* corpo = Painel(this, this, "Panel1", {0, 0, 560, 250});
    corpo->SetAlign(alClient);
    cxRadioEspecie = Campo<TcxDBRadioGroup>(this, corpo, "cxRadioEspecie", ds, "MODELO_NF", {8, 8, 544, 42});
    cxRadioEspecie->SetCaption(QStringLiteral("  Espécie  "));
    cxRadioEspecie->Properties()->SetColumns(2);
    cxRadioEspecie->Properties()->Add(QStringLiteral("NFe"), QStringLiteral("55"));
    // The second argument is the value stored in MODELO_NF. MostraGrupos compares it with "1A"
    // literally, so the two places must change together.
    cxRadioEspecie->Properties()->Add(QStringLiteral("NF Modelo 1A"), QStringLiteral("1A"));
    cxRadioEspecie->Properties()->OnChange = Method(this, &TF_Frete_CTRC_Nota::cxDBRadioGroup1PropertiesChange);

    panelNFe = Painel(this, corpo, "panelNFe", {8, 56, 544, 110});
    checkNotaPropria =
        Campo<TcxDBCheckBox>(this, panelNFe, "checkNotaPropria", ds, "NOTA_FISCAL_PROPRIA", {4, 4, 160, 19});
    checkNotaPropria->SetCaption(QStringLiteral("Nota Fiscal Própria"));
    checkNotaPropria->SetValueChecked(QStringLiteral("1"));
    checkNotaPropria->SetValueUnchecked(QStringLiteral("0"));
    checkNotaPropria->Properties()->OnChange = Method(this, &TF_Frete_CTRC_Nota::checkNotaPropriaPropertiesChange);
    panelPropria = Painel(this, panelNFe, "panelPropria", {0, 30, 544, 40});
    Rotulo(this, panelPropria, QStringLiteral("Nota Saída"), 4, 8);
    DBEdit1 = Campo<TDBEdit>(this, panelPropria, "DBEdit1", ds, "NUMERO_DOCUMENTO", {80, 8, 90, 21});
    DBEdit1->OnExit = Method(this, &TF_Frete_CTRC_Nota::DBEdit1Exit);
    b_nota_saida = Make<TSpeedButton>(this, panelPropria, QStringLiteral("b_nota_saida"), {172, 8, 23, 21});
    b_nota_saida->SetCaption(QStringLiteral("..."));
    b_nota_saida->OnClick = Method(this, &TF_Frete_CTRC_Nota::b_nota_saidaClick);
    DBTextChave = Make<TDBText>(this, panelPropria, QStringLiteral("DBTextChave"), {204, 11, 330, 13});
    DBTextChave->SetDataSource(ds);
    DBTextChave->SetDataField(QStringLiteral("CHAVE_ACESSO"));
    panelTerceiro = Painel(this, panelNFe, "panelTerceiro", {0, 70, 544, 40});
    Rotulo(this, panelTerceiro, QStringLiteral("Chave Acesso NFe"), 4, 8);
    // Bound to CHAVE_ACESSO_NFE, a different column from the CHAVE_ACESSO that DBEdit1Exit fills
    // for an own note.
    DBEditChave = Campo<TDBEdit>(this, panelTerceiro, "DBEditChave", ds, "CHAVE_ACESSO_NFE", {110, 8, 320, 21});

    // Starts at the same 8, 56 as panelNFe: MostraGrupos shows one and hides the other.
    panelNF = Painel(this, corpo, "panelNF", {8, 56, 544, 190});
    Rotulo(this, panelNF, QStringLiteral("Data Emissão"), 4, 8);
    DBDateEmissao = Campo<TDBDateEdit>(this, panelNF, "DBDateEmissao", ds, "DATA_EMISSAO", {120, 8, 90, 21});
    Rotulo(this, panelNF, QStringLiteral("CFOP"), 280, 8);
    DBEditCFOP = Campo<TDBEdit>(this, panelNF, "DBEditCFOP", ds, "CODIGO_NATUREZA_OPERACAO", {400, 8, 60, 21});
    Rotulo(this, panelNF, QStringLiteral("Série"), 4, 36);
    DBEditSerie = Campo<TDBEdit>(this, panelNF, "DBEditSerie", ds, "SERIE", {120, 36, 50, 21});
    Rotulo(this, panelNF, QStringLiteral("Documento"), 280, 36);
    // Shares NUMERO_DOCUMENTO with DBEdit1, which is one reason a change of model clears that
    // field.
    DBEdit2 = Campo<TDBEdit>(this, panelNF, "DBEdit2", ds, "NUMERO_DOCUMENTO", {400, 36, 90, 21});
    Rotulo(this, panelNF, QStringLiteral("BC Cálculo ICMS"), 4, 64);
    DBNumBaseICMS = Dinheiro(this, panelNF, "DBNumBaseICMS", ds, "BASE_CALCULO_ICMS", {120, 64, 100, 21});
    Rotulo(this, panelNF, QStringLiteral("ICMS"), 280, 64);
    DBNumICMS = Dinheiro(this, panelNF, "DBNumICMS", ds, "VALOR_ICMS", {400, 64, 100, 21});
    Rotulo(this, panelNF, QStringLiteral("BC Cálculo ICMS ST"), 4, 92);
    DBNumBaseICMSST = Dinheiro(this, panelNF, "DBNumBaseICMSST", ds, "BASE_CALCULO_ICMS_ST", {120, 92, 100, 21});
    Rotulo(this, panelNF, QStringLiteral("ICMS ST"), 280, 92);
    DBNumICMSST = Dinheiro(this, panelNF, "DBNumICMSST", ds, "VALOR_ICMS_ST", {400, 92, 100, 21});
    Rotulo(this, panelNF, QStringLiteral("Total Produtos"), 4, 120);
    DBNumProdutos = Dinheiro(this, panelNF, "DBNumProdutos", ds, "VALOR_PRODUTOS", {120, 120, 100, 21});
    Rotulo(this, panelNF, QStringLiteral("Total NF"), 280, 120);
    DBNumTotal = Dinheiro(this, panelNF, "DBNumTotal", ds, "VALOR_TOTAL_NF", {400, 120, 100, 21});

    FirstTabField = cxRadioEspecie;
    OnShow = Method(this, &TF_Frete_CTRC_Nota::FormShow);
    OnClose = Method(this, &TF_Frete_CTRC_Nota::FormClose);
    MostraGrupos();
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota() {
    if (F_Frete_CTRC_Nota == this) F_Frete_CTRC_Nota = nullptr;
}

// Null without a data source or without its dataset. MostraGrupos and LimparCampos cope with that;
// the search and the exit handler need a dataset.
TDataSet* TF_Frete_CTRC_Nota::Row() const { return ds_ ? ds_->DataSet() : nullptr; }

// "1A" on an open dataset shows panelNF; "55", an empty model or a closed dataset shows panelNFe.
// The own-note choice is refreshed just for the NF-e panel, since its two rows live inside it.
void TF_Frete_CTRC_Nota::MostraGrupos() {
    // Without a row the NF-e groups, as for a new note.
    TDataSet* r = Row();
    const bool modelo1A =
        r && r->Active() && r->FieldByName(QStringLiteral("MODELO_NF"))->AsString() == QLatin1String("1A");
    panelNF->SetVisible(modelo1A);
    panelNFe->SetVisible(!modelo1A);
    if (!modelo1A) checkNotaPropriaPropertiesChange(checkNotaPropria);
}

void TF_Frete_CTRC_Nota::FormShow(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // Repeated here because the row may have changed since the constructor ran.
    MostraGrupos();
}

void TF_Frete_CTRC_Nota::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // caNone means the close was refused, so the list and any edit in progress stay as they are.
    if (Action == caNone) return;
    // The editor's list again, for the bill.
    if (auto* q = dynamic_cast<TQuery*>(Row())) {
        // The bill id is read before the query closes and bound again before it opens, so the list
        // comes back for the same bill. An unfinished edit or insert is cancelled first.
        const Variant id = q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).Value();
        if (q->State() != dsBrowse) q->Cancel();
        q->Close();
        q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(id);
        q->Open();
    }
}

void TF_Frete_CTRC_Nota::cxDBRadioGroup1PropertiesChange(TObject*) {
    MostraGrupos();
    LimparCampos();
}

void TF_Frete_CTRC_Nota::checkNotaPropriaPropertiesChange(TObject*) {
    const bool propria = checkNotaPropria->Checked();
    panelPropria->SetVisible(propria);
    panelTerceiro->SetVisible(!propria);
}

void TF_Frete_CTRC_Nota::LimparCampos() {
    TDataSet* r = Row();
    // A change event that arrives while a row is merely shown must not wipe it, so clearing needs
    // a row in edit or insert.
    if (!r || r->State() == dsBrowse) return;
    for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE",
                          "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                          "VALOR_TOTAL_NF"})
        r->FieldByName(QString::fromLatin1(c))->Clear();
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(TObject*) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSQLNotasSaida), 5, 2, 1, pgWordSearch);
    // A null result leaves the row untouched.
    if (VarIsNull(v)) return;
    TDataSet* r = Row();
    // A row being inserted is already editable; Edit is needed from browse alone.
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(v);
    auto q = Le(kNumeroNota, "SEQUENCIAL", v);
    r->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))
        ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    // A number set by code raises no exit event, so the handler is called by hand. It reads the
    // text of DBEdit1, which is why the number is stored first.
    DBEdit1Exit(DBEdit1);
}

void TF_Frete_CTRC_Nota::DBEdit1Exit(TObject*) {
    TDataSet* r = Row();
    const long long numero = StrToInt(DBEdit1->Text());
    // The lookup runs before the row enters edit, so a failing query leaves its state unchanged.
    // When no invoice has the number, null replaces any key from an earlier choice.
    auto q = Le(kChaveAcesso, "NUMERO", static_cast<double>(numero));
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("CHAVE_ACESSO"))
        ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->Value());
}

} // namespace kaldo
