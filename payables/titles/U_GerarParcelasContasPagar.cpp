/*
 * Lets the user choose a number of instalments, a due-date rule and an origin, then copies the
 * title of F_Titulo_Pagar_Detalhe that many times. The change handlers only show, hide and prefill
 * editors; the storing happens in B_OKClick. There a pending edit is saved first, and each pass
 * works out due date, key, value and number, refuses a duplicate, then inserts the title and
 * copies its distribution with a commit after each. v_new_sequencial and v_numero_titulo carry the
 * key and number of the latest instalment out of the dialog.
 */
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_GerarParcelasContasPagar_SQL.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "core/U_KALDO.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace gerar_parcelas_pagar_sql;

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

// These queries have no owner: each lives in a unique_ptr and is closed and freed at the end of
// its block.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

// Moving the focus is a convenience here, so a control that cannot take it is skipped and a
// refusal by the form is swallowed instead of ending the handler.
void Foca(TForm* f, TWinControl* c) {
    if (!c->CanFocus()) return;
    try {
        f->SetActiveControl(c);
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_GerarParcelasContasPagar"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    SetClientWidth(360);
    SetClientHeight(385);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    Label1 = Rotulo(this, painel, "Label1", "Parcelas", {12, 14, 60, 13});
    Edit1 = Make<TEdit>(this, painel, QStringLiteral("Edit1"), {100, 10, 60, 21});
    AdrockRadioGroup1 = Make<TRadioGroup>(this, painel, QStringLiteral("AdrockRadioGroup1"), {12, 40, 148, 84});
    AdrockRadioGroup1->SetCaption(QStringLiteral("Vencimento"));
    // The order of the items is the rule's number: 0, 1 and 2 are compared by index in
    // AdrockRadioGroup1Click and B_OKClick, so a reordering must change all three places.
    for (const char* r : {"Data Fixa", "Dia Fixo", "Projeção Dias"}) AdrockRadioGroup1->Items()->Add(QString::fromUtf8(r));
    // Shares its position with edtDiaFixo; AdrockRadioGroup1Click shows at most one of the two.
    cxDateEdit1 = Make<TcxDateEdit>(this, painel, QStringLiteral("cxDateEdit1"), {172, 58, 100, 21});
    edtDiaFixo = Make<TEdit>(this, painel, QStringLiteral("edtDiaFixo"), {172, 58, 40, 21});
    Label2 = Rotulo(this, painel, "Label2", "Prazo", {172, 90, 40, 13});
    Edit2 = Make<TEdit>(this, painel, QStringLiteral("Edit2"), {214, 86, 50, 21});
    Edit2->SetText(QStringLiteral("30"));
    Label3 = Rotulo(this, painel, "Label3", "Valor Parcela", {12, 134, 90, 13});
    Label7 = Rotulo(this, painel, "Label7", "", {130, 134, 110, 13});
    Label5 = Rotulo(this, painel, "Label5", "Valor Total Parcela", {12, 154, 110, 13});
    Label8 = Rotulo(this, painel, "Label8", "", {130, 154, 110, 13});
    Label6 = Rotulo(this, painel, "Label6", "Valor Contrato", {12, 174, 90, 13});
    Label9 = Rotulo(this, painel, "Label9", "", {130, 174, 110, 13});
    cxRadioGroup1 = Make<TRadioGroup>(this, painel, QStringLiteral("cxRadioGroup1"), {12, 194, 330, 40});
    cxRadioGroup1->SetColumns(2);
    // Index 0 keeps the title's own origin and index 1 makes a forecast, which is stored with
    // origin P.
    cxRadioGroup1->Items()->Add(QStringLiteral("Manter  Origem"));
    cxRadioGroup1->Items()->Add(QStringLiteral("Previsão"));
    Panel2 = Make<TPanel>(this, painel, QStringLiteral("Panel2"), {12, 240, 330, 56});
    Panel2->SetCaption(QString());
    Rotulo(this, Panel2, "Label11", "Local", {8, 8, 40, 13});
    EditEmpresaLocal = Make<TEdit>(this, Panel2, QStringLiteral("EditEmpresaLocal"), {60, 4, 60, 21});
    B_Local = Make<TSpeedButton>(this, Panel2, QStringLiteral("B_Local"), {122, 3, 23, 22});
    B_Local->SetCaption(QStringLiteral("..."));
    Label10 = Rotulo(this, Panel2, "Label10", "", {150, 8, 175, 13});
    Rotulo(this, Panel2, "Label12", "Emissão", {8, 34, 50, 13});
    cxDateEdit2 = Make<TcxDateEdit>(this, Panel2, QStringLiteral("cxDateEdit2"), {60, 30, 100, 21});
    B_OK = Make<TSpeedButton>(this, painel, QStringLiteral("B_OK"), {12, 304, 90, 25});
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_OK->SetHint(QStringLiteral("Grava e fecha a tela"));
    B_OK->SetShowHint(true);

    AdrockRadioGroup1->OnClick = Method(this, &TF_GerarParcelasContasPagar::AdrockRadioGroup1Click);
    cxRadioGroup1->OnClick = Method(this, &TF_GerarParcelasContasPagar::cxRadioGroup1Click);
    Edit1->OnExit = Method(this, &TF_GerarParcelasContasPagar::Edit1Exit);
    EditEmpresaLocal->OnExit = Method(this, &TF_GerarParcelasContasPagar::EditEmpresaLocalExit);
    EditEmpresaLocal->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) B_Local->Click();
    };
    B_Local->OnClick = Method(this, &TF_GerarParcelasContasPagar::B_LocalClick);
    B_OK->OnClick = Method(this, &TF_GerarParcelasContasPagar::B_OKClick);
    OnShow = Method(this, &TF_GerarParcelasContasPagar::FormShow);
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
    // Clears the global only when it points to this form, so a second instance does not erase the
    // first.
    if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

// The base form's FormShow runs first, then the dialog goes back to its starting state: no key
// created yet, origin kept, forecast panel hidden.
void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    // 1.
    bool ok = false;
    // Rewrites a number in plain form, 003 becoming 3; text that is not a number is left as typed.
    const int n = Edit1->Text().trimmed().toInt(&ok);
    if (ok) Edit1->SetText(FormatFloat(QStringLiteral("####"), n));
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
    // Called by hand because the due-date rule is not reset, so the editors must be matched to
    // whatever rule is selected now.
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

// With no rule selected the index is -1 and all these editors are hidden. Hiding cxDateEdit1 does
// not clear it, and B_OKClick reads its date as the base under every rule.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject*) {
    const int regra = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->SetVisible(regra == 0);
    edtDiaFixo->SetVisible(regra == 1);
    Edit2->SetVisible(regra == 2);
    Label2->SetVisible(regra == 2);
    // Choosing the fixed date reloads the title's original due date over anything typed before. A
    // null date is passed as 0, the editor's empty value.
    if (regra == 0 && F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->MainTable) {
        TField* f = F_Titulo_Pagar_Detalhe->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
        cxDateEdit1->SetDate(f->IsNull() ? 0 : f->AsDateTime());
    }
}

// Each switch to the forecast refills company and emission from the title. Switching back only
// hides the panel; the texts remain but B_OKClick ignores them.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject*) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao || !F_Titulo_Pagar_Detalhe || !F_Titulo_Pagar_Detalhe->MainTable) return;
    TDataSet* t = F_Titulo_Pagar_Detalhe->MainTable;
    EditEmpresaLocal->SetText(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsString());
    Label10->SetCaption(t->FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))->AsString());
    TField* emissao = t->FieldByName(QStringLiteral("DATA_EMISSAO"));
    // An empty emission arrives as 0, the value B_OKClick later refuses for a forecast.
    cxDateEdit2->SetDate(emissao->IsNull() ? 0 : emissao->AsDateTime());
}

// Catches only an empty count. Text that is not a number gets past here and makes StrToInt raise
// in B_OKClick, before anything is stored.
void TF_GerarParcelasContasPagar::Edit1Exit(TObject*) {
    if (!Edit1->Text().isEmpty()) return;
    MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, TMsgDlgButtons() << mbOK);
    Foca(this, Edit1);
}

// A null lookup result turns into an empty caption, so the name of a previous company does not
// stay beside a new code.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject*) {
    Label10->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                 QStringLiteral("CODIGO_EMPRESA"), EditEmpresaLocal->Text().trimmed())));
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject*) {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaLocal), 1, 2, 1, pgWordSearch);
    if (!v.isValid() || VarIsNull(v)) return;
    EditEmpresaLocal->SetText(VarToStr(v));
    // Setting the text does not fire OnExit, so the company name is refreshed by hand.
    EditEmpresaLocalExit(EditEmpresaLocal);
}

// Runs the whole generation on the detail's current row, whose fields are read again in each pass,
// so that row must stay current until the loop ends.
void TF_GerarParcelasContasPagar::B_OKClick(TObject*) {
    TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
    if (!detalhe || !detalhe->MainTable) return;
    TDataSet* t = detalhe->MainTable;
    // 1.
    const int n = static_cast<int>(StrToInt(Edit1->Text()));
    // 2.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtConfirmation, mbYesNo) != mrYes) return;
    auto campo = [t](const char* c) { return t->FieldByName(QString::fromLatin1(c)); };
    // 3.
    const bool editando = t->State() == dsEdit || t->State() == dsInsert;
    // The copies are made from the title's key by SQL, which sees only stored data, so open
    // changes are saved first. This applies to an enabled detail whose title has no settlement
    // date.
    if (detalhe->AtivaOuDesativa && campo("DATA_BAIXA")->IsNull() && editando) detalhe->Grava();
    // 4.
    const TDateTime base = cxDateEdit1->Date();
    // Kept outside the loop because the interval rule adds to the previous instalment's date.
    TDateTime vencimento = base;
    const double fonte = campo("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    QString prefixo, sufixo;
    long long parcela = 0;
    for (int i = 1; i <= n; ++i) {
        // 4.1
        switch (AdrockRadioGroup1->ItemIndex()) {
        // The first instalment falls one interval after the base, not on it: from 10 January with
        // 30 days the dates are 9 February and, outside leap years, 11 March.
        case 2: vencimento = vencimento + static_cast<double>(StrToInt(Edit2->Text())); break;
        case 1: {
            auto q = Consulta(kDiaFixo);
            // The database gets the base date and the instalment's position, so each date is
            // worked out from the base and not from the one before.
            q->ParamByName(QStringLiteral("data")).SetAsDateTime(base);
            q->ParamByName(QStringLiteral("parcela")).SetAsInteger(i);
            q->Open();
            // The result is read as text, so it must be in the date format StrToDate expects or
            // the run stops with an exception.
            vencimento = StrToDate(q->Fields()[0]->AsString());
            break;
        }
        // Covers the fixed date and also the case of no rule selected: all instalments then share
        // the base date.
        default: vencimento = base; break;
        }
        // 4.2
        const QString origem = previsao ? QStringLiteral("P") : campo("ORIGEM")->AsString();
        // 4.3
        detalhe->Verifica_Rateio();
        // 4.4
        if (previsao) {
            // Checked before a key is drawn and before the insert, so a forecast lacking company
            // or emission creates nothing. Abort then leaves without a second message.
            if (EditEmpresaLocal->Text().trimmed().isEmpty()) {
                MessageDlg(QStringLiteral("É necessário informar a Empresa Local!  "), mtError, TMsgDlgButtons() << mbOK);
                Abort();
            }
            if (cxDateEdit2->Date() == 0) {
                MessageDlg(QStringLiteral("É necessário informar data de Emissão!  "), mtError, TMsgDlgButtons() << mbOK);
                Abort();
            }
        }
        // 4.5 The key is kept apart until its title exists, so a stopped run
        // leaves the last title created as the one to show.
        const double novo = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR"));
        // 4.6
        double valor = campo("VALOR")->AsFloat();
        // Only the last instalment of a title tied to an incoming invoice, and not a forecast, can
        // take another value. If the title holds 33.33 and kRestoNota returns 33.34 in a run of
        // three, the third is stored with 33.34; a result of zero or less keeps 33.33.
        if (origem != QLatin1String("P") && i == n && !campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
            auto q = Consulta(kRestoNota);
            q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
            q->Open();
            if (!q->IsEmpty() && q->Fields()[0]->AsFloat() > 0) {
                valor = q->Fields()[0]->AsFloat();
                Label7->SetCaption(FormatFloat(QStringLiteral("##,###,##0.00"), valor));
            }
        }
        // 4.7
        if (i == 1) {
            // The source title's number is split once, on the first pass; later passes reuse
            // prefix and suffix and only count upwards.
            auto q = Consulta(kNumeracao);
            q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(fonte);
            q->Open();
            prefixo = q->FieldByName(QStringLiteral("PREFIXO"))->AsString();
            sufixo = q->FieldByName(QStringLiteral("SUFIXO"))->AsString();
            long long lido = 0;
            // Continues from the source title's own instalment: 3 gives 4, while an empty or
            // non-numeric part starts at 1.
            parcela = TryStrToInt(q->FieldByName(QStringLiteral("PARCELA"))->AsString(), lido) ? lido + 1 : 1;
        } else {
            ++parcela;
        }
        // Prefix 123, instalment 4 and suffix 12 give 123-4/12; without a suffix the slash goes
        // too, leaving 123-4.
        v_numero_titulo = prefixo + QStringLiteral("-") + QString::number(parcela) + (sufixo.isEmpty() ? QString() : QStringLiteral("/") + sufixo);
        // 4.8
        auto dup = Consulta(kDuplicado);
        // A number counts as taken only for the same company, title type and supplier together, so
        // the same number may exist under another supplier.
        dup->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(v_numero_titulo);
        dup->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA")->Value());
        dup->ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(campo("SEQUENCIAL_ESPECIE_TITULO")->Value());
        dup->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR")->Value());
        dup->Open();
        // Ends the run, not just this pass. Instalments committed earlier stay, v_new_sequencial
        // still names the last of them, and the key just drawn is left unused.
        if (dup->Fields()[0]->AsFloat() > 0) {
            MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                                      "empresa!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            return;
        }
        // 4.9 and 4.10: the title, then its distribution, each committed.
        try {
            auto ins = Consulta(kInsereParcela);
            ins->ParamByName(QStringLiteral("ORIGEM_CHAVE")).SetAsFloat(fonte);
            ins->ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
            ins->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(v_numero_titulo);
            ins->ParamByName(QStringLiteral("VENCIMENTO")).SetAsDateTime(vencimento);
            ins->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
            ins->ParamByName(QStringLiteral("ORIGEM")).SetAsString(origem);
            // The forecast's company and emission were checked above and are sent as typed; in the
            // other case both parameters are still bound, as nulls.
            if (previsao && Panel2->Visible()) {
                ins->ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(cxDateEdit2->Date());
                ins->ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsString(EditEmpresaLocal->Text().trimmed());
            } else {
                ins->ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(Variant());
                ins->ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetValue(Variant());
            }
            ins->Open();
            if (db->InTransaction()) db->CommitPoint();
            // Set only after the commit, so the key never names a title that was not stored.
            v_new_sequencial = novo;
            auto custo = Consulta(kCopiaCusto);
            custo->ParamByName(QStringLiteral("ORIGEM_CHAVE")).SetAsFloat(fonte);
            custo->ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
            // The distribution is copied with the same value the title received, which on the last
            // instalment may differ from the source's.
            custo->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
            custo->Open();
            if (db->InTransaction()) db->CommitPoint();
        } catch (...) {
            // A failure in either step clears the key, even when the title itself was already
            // committed, and the exception travels on and ends the loop.
            v_new_sequencial = 0;
            throw;
        }
    }
    // 5.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, TMsgDlgButtons() << mbOK);
    Foca(this, Edit1);
}

} // namespace kaldo
