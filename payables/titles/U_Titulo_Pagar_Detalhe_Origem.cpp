// The payable-title detail's origin group and its linked documents: the
// incoming invoices behind the title, a supplier contract, a school enrolment.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_detalhe_sql;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// Builds a detached query on the "Data_Base" connection and leaves it closed: the caller binds the
// parameters and then picks Open or ExecSQL. The unique_ptr frees it on each way out, including
// the exception that Abort raises in DBEdit18Exit.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// An insert counts as editing here, while step 2 of RG_OrigemClick and habilita_origem_previsao
// test dsEdit alone.
bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// Moving the focus is a convenience: a null or unfocusable control is skipped, and a refused
// SetFocus is swallowed so that the caller's remaining steps still run.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Reads a configuration column as a number, with null or non-numeric text giving 0. A flag
// compared with 1 is therefore off unless it is really set: "1" gives 1, null gives 0, "S" gives
// 0.
double Config(const char* coluna) {
    const Variant v = BuscaConfiguracao(QString::fromLatin1(coluna));
    bool ok = false;
    const double d = VarIsNull(v) ? 0.0 : v.toDouble(&ok);
    return ok ? d : 0.0;
}

// Derives the colour from Enabled, so call it after the enabled state is settled.
void Cor(TDBEdit* e) { e->SetColor(e->Enabled() ? clWindow : clBtnFace); }

} // namespace

// Builds the contract and document controls hidden, since the two groups share one place: the
// contract edit spans 87 to 108 and the document edit starts at 100. RG_OrigemChange shows at most
// one group, because each needs a different origin value.
void TF_Titulo_Pagar_Detalhe::CriaOrigem() {
    TDataSource* ds = browse_->DS_TituloPagar;
    Label40 = Make<TLabel>(this, pnlCabecalho, QStringLiteral("Label40"), {565, 91, 55, 16});
    Label40->SetCaption(QStringLiteral("Contrato"));
    DBEdit18 = Make<TDBEdit>(this, pnlCabecalho, QStringLiteral("DBEdit18"), {622, 87, 74, 21});
    DBEdit18->SetDataSource(ds);
    DBEdit18->SetDataField(QStringLiteral("ID_CONTRATO"));
    B_Contrato = Make<TSpeedButton>(this, pnlCabecalho, QStringLiteral("B_Contrato"), {698, 86, 23, 22});
    B_Contrato->SetCaption(QStringLiteral("..."));
    lblDocumento = Make<TLabel>(this, pnlCabecalho, QStringLiteral("lblDocumento"), {565, 104, 55, 16});
    lblDocumento->SetCaption(QStringLiteral("Documento"));
    dbdtDocumento = Make<TDBEdit>(this, pnlCabecalho, QStringLiteral("dbdtDocumento"), {622, 100, 74, 21});
    dbdtDocumento->SetDataSource(ds);
    dbdtDocumento->SetDataField(QStringLiteral("DOCUMENTO"));
    b_Matricula = Make<TSpeedButton>(this, pnlCabecalho, QStringLiteral("b_Matricula"), {698, 99, 23, 22});
    b_Matricula->SetCaption(QStringLiteral("..."));
    for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato, lblDocumento, dbdtDocumento, b_Matricula})
        c->SetVisible(false);

    Q_NotaEntrada = Make<TQuery>(this, QStringLiteral("Q_NotaEntrada"));
    Q_NotaEntrada->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_NotaEntrada->SQL().SetText(QString::fromUtf8(sql::kNotaEntrada));
    // Binds the key of the current title at each open, so whoever opens the query has no parameter
    // to set.
    Q_NotaEntrada->BeforeOpen = [this](TDataSet*) {
        Q_NotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    };
    // Formats are applied again after each open; FindField with the cast passes over a column that
    // is absent or not numeric.
    Q_NotaEntrada->AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            if (auto* f = dynamic_cast<TNumericField*>(Q_NotaEntrada->FindField(QString::fromLatin1(c))))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
    };

    RG_Origem->OnEnter = Method(this, &TF_Titulo_Pagar_Detalhe::RG_OrigemEnter);
    RG_Origem->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe::RG_OrigemChange);
    RG_Origem->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::RG_OrigemClick);
    RG_Origem->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::RG_OrigemExit);
    B_Contrato->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_ContratoClick);
    b_Matricula->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick);
    DBEdit18->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit);
    // F3 acts as the search button does, and a disabled button disables the key as well.
    DBEdit18->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && B_Contrato->Enabled()) B_Contrato->Click();
    };
    dbdtDocumento->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && b_Matricula->Enabled()) b_Matricula->Click();
    };
}

// Closing first is needed because Open on an active dataset does nothing; the reopening then fires
// BeforeOpen, which takes the current title's key.
void TF_Titulo_Pagar_Detalhe::ReabreNotaEntrada() {
    Q_NotaEntrada->Close();
    Q_NotaEntrada->Open();
}

// Gives an empty string when nothing is selected (index -1) or when the Values list is shorter
// than the index asks for.
QString TF_Titulo_Pagar_Detalhe::OrigemEscolhida() const {
    const int i = RG_Origem->ItemIndex();
    return i >= 0 && i < RG_Origem->Values()->Count() ? RG_Origem->Values()->Strings(i) : QString();
}

// Keeps the choice held when the group gets the focus, which RG_OrigemClick puts back if the user
// declines to drop the invoices.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

// Sets what is visible from the origin's letter, whereas RG_OrigemClick works from the button
// index; reordering the buttons touches only the latter.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TObject*) {
    const QString v = RG_Origem->Value();
    TDataSet* t = Titulo();
    // 1.
    const bool comNota = v == QLatin1String("M") || v == QLatin1String("T") || v == QLatin1String("A");
    TabSheet6->SetTabVisible(comNota);
    Label32->SetVisible(comNota);
    // 2.
    const bool contrato = v == QLatin1String("T") && t->Active() && N(t, "CONTRATO_CAMBIO") == 0;
    // The contract controls need origin T and a zero CONTRATO_CAMBIO. Active is tested before the
    // field is read, and a null flag reads as 0, so it shows them too.
    for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(contrato);
    // 3.
    const bool documento = v == QLatin1String("C");
    for (TControl* c : std::initializer_list<TControl*>{lblDocumento, dbdtDocumento, b_Matricula}) c->SetVisible(documento);
    if (documento) {
        // These are the positions given in CriaOrigem, with the sizes kept; a layout change there
        // has to be repeated here.
        dbdtDocumento->SetBounds(622, 100, dbdtDocumento->Width(), dbdtDocumento->Height());
        lblDocumento->SetBounds(565, 104, lblDocumento->Width(), lblDocumento->Height());
        b_Matricula->SetBounds(698, 99, b_Matricula->Width(), b_Matricula->Height());
        Label40->SetVisible(false);
    }
}

// Applies a newly clicked origin in order: enabled state, then colours, then the suggested
// collection place, and last the question about linked invoices, which can put the old choice
// back.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject*) {
    TDataSet* t = Titulo();
    const int i = RG_Origem->ItemIndex();
    // 1.
    if (i == 0) {
        DBEdit20->SetEnabled(false);
        // A field can be written only in edit or insert state, hence the test. Index 0 is the one
        // choice this handler stores itself.
        if (EmEdicao(t)) F(t, "origem")->SetAsString(QStringLiteral("M"));
    } else if (i == 1 || i == 2) {
        DBEdit20->SetEnabled(false);
    } else {
        DBEdit20->SetEnabled(true);
    }
    TabSheet6->SetTabVisible(i >= 0 && i <= 2);
    // 2.
    if (t->State() == dsEdit) {
        // For a title in dsEdit this overrides step 1: with index 0 and replication off, DBEdit20
        // was just disabled and ends enabled. During an insert the result of step 1 stands.
        const bool replicacao = Config("utiliza_replicacao_dados") == 1;
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
    }
    // 3.
    Cor(DBEdit2);
    // Painted only now because steps 1 and 2 may both change Enabled.
    Cor(DBEdit20);
    // 4.
    SugereLocalCobranca();
    // 5.
    if (i > 2 && Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty()) {
        // Asked only when the choice moves past the first three buttons and invoices are loaded
        // for the title; an index of -1 does not ask. An answer other than Yes takes the branch
        // that restores the choice.
        if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), mtWarning, mbYesNo) ==
            mrYes) {
            // Kept: the unlinking runs at once on the shared session, before the title is saved.
            for (const char* texto : {sql::kDesligaNota, sql::kApagaVencimentos}) {
                // The two statements run in the listed order, each with its own query bound to
                // this title's key.
                auto q = Consulta(texto);
                q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
                q->ExecSQL();
            }
            // Reloads the invoice list; once it comes back empty, the next click no longer asks.
            ReabreNotaEntrada();
        } else {
            RG_Origem->SetItemIndex(oldOrigem);
            RG_Origem->Repaint();
            Foca(RG_Origem);
        }
    }
}

// When origin T calls for a contract, leaving the group leads straight to the contract field. Foca
// does nothing if that field cannot take the focus.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject*) {
    // The focus move leaves the group again: act once.
    static bool saindo = false;
    if (saindo) return;
    saindo = true;
    // The destructor clears the flag on every way out, exceptions included; if it stayed set, this
    // handler would do nothing from then on.
    struct Volta {
        ~Volta() { saindo = false; }
    } volta;
    if (RG_Origem->Value() == QLatin1String("T") && N(Titulo(), "CONTRATO_CAMBIO") == 0) Foca(DBEdit18);
}

// Checks the contract against the title's supplier. It runs when the field is left and also
// through Escolhido after a search, so typed and picked contracts pass the same test. Another
// origin or an empty contract is accepted without a query.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TObject*) {
    TDataSet* t = Titulo();
    if (RG_Origem->Value() != QLatin1String("T") || F(t, "ID_CONTRATO")->IsNull()) return;
    auto q = Consulta(titulo_pagar_sql::kContrato);
    q->ParamByName(QStringLiteral("ID_CONTRATO")).SetValue(F(t, "ID_CONTRATO")->Value());
    q->ParamByName(QStringLiteral("p_fornecedor")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
    q->Open();
    // A non-zero first column means the contract matches; zero or null leads to the warning.
    if (q->Fields()[0]->AsFloat() != 0) return;
    MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning, TMsgDlgButtons() << mbOK);
    Foca(DBEdit18);
    // Abort raises a silent exception that stops the action under way, so the focus has to be
    // moved before it.
    Abort();
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject*) {
    Foca(DBEdit18);
    TDataSet* t = Titulo();
    // Supplier and company are read once and captured by value, so the binder does not depend on
    // the title's dataset during the search. The binder lives to the end of the method and so
    // spans the Open call.
    const Variant fornecedor = F(t, "CODIGO_FORNECEDOR")->Value();
    const Variant empresa = F(t, "CODIGO_EMPRESA")->Value();
    TBindsPesquisa5 binds([fornecedor, empresa](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    });
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    // Escolhido stores the key and then runs DBEdit18Exit by hand, which checks the picked
    // contract.
    Escolhido(F_PesquisaGlobal5->Open(QString::fromUtf8(sql::kPesquisaContrato), 2, 1, 1, pgWordSearch), DBEdit18, "ID_CONTRATO",
              &TF_Titulo_Pagar_Detalhe::DBEdit18Exit);
}

// The chosen enrolment becomes the title's document, as text.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject*) {
    Foca(dbdtDocumento);
    TDataSet* t = Titulo();
    const Variant empresa = F(t, "CODIGO_EMPRESA")->Value();
    TBindsPesquisa5 binds([empresa](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa); });
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(sql::kPesquisaMatricula), 1, 1, 1, pgWordSearch);
    // A search closed without a choice returns before Edit, so the title is not put into edit
    // state for nothing.
    if (!v.isValid() || VarIsNull(v)) return;
    if (!EmEdicao(t)) t->Edit();
    // Stored as text, so a key of 1234 becomes "1234". No exit handler follows here, unlike in the
    // contract search.
    F(t, "DOCUMENTO")->SetAsString(VarToStr(v));
}

// Reopens a limited set of controls for a title in dsEdit with origin P and approval status N or
// V. In any other case it returns without touching a control, so it never locks what was enabled
// before.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    TDataSet* t = Titulo();
    const QString situacao = S(t, "SITUACAO_APROVACAO");
    if (t->State() != dsEdit || RG_Origem->Value() != QLatin1String("P") ||
        (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (TControl* c : std::initializer_list<TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie, edmObservacao,
                                                        edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui})
        c->SetEnabled(true);
    DBEdit15->SetColor(clWindow);
    RG_Origem->SetEnabled(true);
    // Covers at most the first seven buttons and leaves only index 3 selectable. With five items,
    // indices 0 to 4 are visited; buttons beyond the seventh keep their state.
    const int n = std::min(7, RG_Origem->Items()->Count());
    for (int i = 0; i < n; ++i) RG_Origem->Buttons(i)->SetEnabled(i == 3);
}

} // namespace kaldo
