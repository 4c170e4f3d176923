/*
 * Creates a complementary title from the receivable title selected in the list, undoes that
 * creation, and shows or prints the new title's boleto. FormShow fills the fields from the list's
 * current row, the exit and search handlers check each code and fill its description, and
 * B_GravarClick passes the result to a database package. The handlers share
 * v_sequencial_conta_corrente, the key of the chosen account, because an account number alone may
 * match several accounts. The caption of B_Gravar holds the state: "&Gravar" before a title is
 * created, "&Desfazer" afterwards. The details and boleto buttons follow it, and read the created
 * title through Q_TituloReceberGerado.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "boleto/U_PlugBoleto.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Regras.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include <QSet>
#include <memory>

namespace kaldo {

using namespace vcl;

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;

namespace {

#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar_SQL.inc"

// Builds a named query owned by the form, for statements that are reopened during the form's life.
// Avulsa below is the counterpart for a single lookup.
TQuery* Consulta(TComponent* dono, const char* nome, const char16_t* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf16(sql));
    return q;
}

// The query has no owner component; the unique_ptr frees it when the caller's scope ends, also
// when Recusa or Abort leaves by exception.
std::unique_ptr<TQuery> Avulsa(const char16_t* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf16(sql));
    return q;
}

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
// Gives a number without saying whether the column was NULL. Code that must tell the two apart, as
// with BANCO_CORRESPONDENTE, tests IsNull on the field itself.
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// Opening a dataset that is already open does not run its query again, so the close is what makes
// fresh rows and new parameter values take effect.
void Reabre(TDataSet* q) {
    q->Close();
    q->Open();
}

// Today by the server's clock, not the workstation's, with the time cut off so that it compares
// correctly with a due date passed through DateOf.
TDateTime Hoje() { return DateOf(DataHoraServidor()); }

QString Valor(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// Does not return: Abort raises the silent EAbort after the message. Callers rely on this to stop
// their remaining steps without an else or a return. The focus is moved only if the control can
// take it, since focusing a disabled or hidden control would raise another error.
[[noreturn]] void Recusa(TWinControl* foco, const QString& msg) {
    MessageDlg(msg, mtWarning, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}

// A package block with its own commit: inside a caller's transaction it
// commits that one, as the block's commit did.
void ExecutaComCommit(TQuery& q) {
    TDatabase* banco = q.Database();
    // Decides only who starts the transaction. The commit and the rollback below also act on one
    // opened by the caller, so a caller must not count on its transaction still being open
    // afterwards.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        // The package functions are called through a SELECT, so opening the query is what executes
        // them.
        q.Open();
        banco->Commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, hence the test. The rollback
        // also discards whatever the caller did earlier in the same transaction; the error then
        // goes on to the caller.
        if (banco->InTransaction()) banco->Rollback();
        throw;
    }
}

// With leitura set, the edit becomes a display box: grey, read-only and skipped by the Tab key.
// The description fields are built this way because handlers fill them from lookups.
TEdit* Edicao(TComponent* dono, TWinControl* pai, const char* nome, TBounds r, bool leitura) {
    TEdit* e = Make<TEdit>(dono, pai, QString::fromLatin1(nome), r);
    if (leitura) {
        e->SetReadOnly(true);
        e->SetColor(clBtnFace);
        e->SetTabStop(false);
    }
    return e;
}

} // namespace

// Builds all controls, queries and event links in code. The form shows no title data until
// FormShow runs, so creating it does not require an open title list.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner)
    : TF_Consult_Form5(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(290);

    B_Gravar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                                 QStringLiteral("Gerar o novo título"), 65);
    B_Localiza->SetVisible(false);
    b_detalhe->SetCaption(QStringLiteral("&Detalhes"));
    b_imprime->SetCaption(QStringLiteral("&Boleto"));
    // The creation button first, then the new title's two.
    {
        // Each button starts where the previous one ends, so the order of this list is the order
        // on the toolbar.
        int x = 0;
        for (TControl* c : {static_cast<TControl*>(B_Gravar), static_cast<TControl*>(b_detalhe),
                            static_cast<TControl*>(b_imprime), static_cast<TControl*>(ToolButton1),
                            static_cast<TControl*>(B_Sair)}) {
            c->SetLeft(x);
            x += c->Width();
        }
    }

    // The label sits 3 pixels below the row's top, which centres its 15 pixels against the
    // 21-pixel edit: (21 - 15) / 2 = 3.
    auto rotulo = [this](const char* nome, const char* texto, int top) {
        TLabel* l = Make<TLabel>(this, this, QString::fromLatin1(nome), {12, top + 3, 110, 15});
        l->SetCaption(QString::fromUtf8(texto));
        return l;
    };
    // The button fits between the code and its description: the code edit ends at 126 + 78 = 204,
    // the button covers 206 to 229, and the description starts at 234.
    auto busca = [this](const char* nome, int top) {
        TSpeedButton* b = Make<TSpeedButton>(this, this, QString::fromLatin1(nome), {206, top, 23, 21});
        b->SetCaption(QStringLiteral("..."));
        b->SetFlat(true);
        return b;
    };
    // Running top of the current row. Rows are 26 apart, so the client is at 48, the title number
    // at 74 and the due date at 204. The value group then lands at 234 and ends at 276, inside the
    // client height of 290. A new row means raising that height too.
    int top = 48;
    rotulo("lblCliente", "Cliente", top);
    txtCliente = Edicao(this, this, "txtCliente", {126, top, 420, 21}, true);
    top += 26;
    rotulo("lblTitulo", "Título", top);
    edtTitulo = Edicao(this, this, "edtTitulo", {126, top, 150, 21}, false);
    top += 26;
    lblContaContabil = rotulo("lblContaContabil", "Empenho", top);
    edtContaContabil = Edicao(this, this, "edtContaContabil", {126, top, 78, 21}, false);
    btnContaContabil = busca("btnContaContabil", top);
    txtDescricaoContaContabil = Edicao(this, this, "txtDescricaoContaContabil", {234, top, 312, 21}, true);
    top += 26;
    rotulo("lblEspecieCobranca", "Espécie Cobrança", top);
    edtEspecieCobranca = Edicao(this, this, "edtEspecieCobranca", {126, top, 78, 21}, false);
    btnEspecieCobranca = busca("btnEspecieCobranca", top);
    txtDescricaoEspecieCobranca = Edicao(this, this, "txtDescricaoEspecieCobranca", {234, top, 312, 21}, true);
    top += 26;
    rotulo("lblBanco", "Banco", top);
    edtBanco = Edicao(this, this, "edtBanco", {126, top, 78, 21}, false);
    btnBanco = busca("btnBanco", top);
    txtDescricaoBanco = Edicao(this, this, "txtDescricaoBanco", {234, top, 312, 21}, true);
    top += 26;
    rotulo("lblContaCorrente", "Conta Corrente", top);
    edtContaCorrente = Edicao(this, this, "edtContaCorrente", {126, top, 78, 21}, false);
    btnContaCorrente = busca("btnContaCorrente", top);
    txtDescricaoContaCorrente = Edicao(this, this, "txtDescricaoContaCorrente", {234, top, 312, 21}, true);
    top += 26;
    rotulo("lblDataVencimento", "Vencimento", top);
    edtDataVencimento = Make<TDateEdit>(this, this, QStringLiteral("edtDataVencimento"), {126, top, 100, 21});
    top += 30;
    cxRadioGroupValor = Make<TRadioGroup>(this, this, QStringLiteral("cxRadioGroupValor"), {12, top, 250, 42});
    cxRadioGroupValor->SetCaption(QStringLiteral("Valor"));
    cxRadioGroupValor->SetColumns(2);
    // The order of the two items matters: cxRadioGroupValorClick and B_GravarClick both take index
    // 0 as the open amount and anything else as the updated one.
    cxRadioGroupValor->Items()->Add(QStringLiteral("Aberto"));
    cxRadioGroupValor->Items()->Add(QStringLiteral("Atualizado"));
    cxRadioGroupValor->SetItemIndex(1);
    cxRadioGroupValor->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick);
    txtValor = Edicao(this, this, "txtValor", {276, top + 14, 120, 21}, true);

    Q_NumeroTitulo = Consulta(this, "Q_NumeroTitulo", kNumeroTitulo);
    Q_LocalizaTitulo = Consulta(this, "Q_LocalizaTitulo", kLocalizaTitulo);
    Q_TituloReceberGerado = Consulta(this, "Q_TituloReceberGerado", kTituloReceberGerado);
    // The parameter is set on each opening, so a plain Reabre is enough to follow the list's
    // current title. Without a title the key 0 is sent.
    Q_TituloReceberGerado->BeforeOpen = [this](TDataSet*) {
        TDataSet* t = Titulo();
        Q_TituloReceberGerado->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            .SetAsFloat(t ? N(t, "SEQUENCIAL_TITULO_RECEBER") : 0);
    };
    Q_TituloReceberGerado->AfterOpen = [](TDataSet* q) {
        // Formats are applied after each opening, when the result's fields can be looked up. A
        // column that is missing or not numeric gives a null cast and is skipped.
        for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
            if (auto* n = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(c))))
                n->SetDisplayFormat(QStringLiteral(",0.00"));
        if (auto* n = dynamic_cast<TNumericField*>(q->FindField(QStringLiteral("MORA_DIARIA"))))
            n->SetDisplayFormat(QStringLiteral(",0.0000"));
    };
    // Handed to the details dialog by b_detalheClick, which thereby shows the rows of
    // Q_TituloReceberGerado.
    DS_TituloReceberGerado = Make<TDataSource>(this, QStringLiteral("DS_TituloReceberGerado"));
    DS_TituloReceberGerado->SetDataSet(Q_TituloReceberGerado);
    Q_VerificaBoleto = Consulta(this, "Q_VerificaBoleto", kVerificaBoleto);
    Q_ParametrosPlugBoleto = Consulta(this, "Q_ParametrosPlugBoleto", kParametrosPlugBoletoComplementar);
    Q_Obs_Banco = Consulta(this, "Q_Obs_Banco", kObsBancoComplementar);
    Q_SolicitaPlugBoleto = Consulta(this, "Q_SolicitaPlugBoleto", kSolicitaPlugBoletoComplementar);

    B_Gravar->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick);
    b_detalhe->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick);
    b_imprime->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick);
    edtContaContabil->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit);
    edtEspecieCobranca->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit);
    edtBanco->OnEnter = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter);
    edtBanco->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit);
    edtContaCorrente->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit);
    btnContaContabil->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick);
    btnEspecieCobranca->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick);
    btnBanco->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick);
    btnContaCorrente->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick);
    // F3 opens the field's search while its button is enabled.
    const std::pair<TEdit*, TSpeedButton*> f3[] = {{edtContaContabil, btnContaContabil},
                                                   {edtEspecieCobranca, btnEspecieCobranca},
                                                   {edtBanco, btnBanco},
                                                   {edtContaCorrente, btnContaCorrente}};
    for (const auto& [e, b] : f3) {
        // The binding is copied to a plain pointer because a structured binding cannot be captured
        // by a lambda before C++20. Capturing by value also keeps the handler valid after the loop
        // ends.
        TSpeedButton* botao = b;
        e->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
            // The test of Enabled keeps F3 from getting round a locked field:
            // edtEspecieCobrancaExit disables the bank's button when the collection kind dictates
            // the bank.
            if (Key == VK_F3 && botao->Enabled()) botao->Click();
        };
    }
    OnShow = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow);
    OnClose = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose);
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() {
    // The global is cleared only if it points to this instance, so destroying one form does not
    // drop a reference to another.
    if (F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar == this) F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;
}

// Prefers the editor that owns this form and falls back to the global one. Either way the result
// may be null, so each caller tests it and continues with defaults, such as 0 for
// nUtilizaEmpresaLocal.
TF_Titulo_Receber_Novo_Detalhe* TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Editor() const {
    if (auto* e = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(Owner())) return e;
    return F_Titulo_Receber_Novo_Detalhe;
}

// Returns the list's own query, not a copy: its values are those of the row the list stands on at
// that moment. Null means that the list form does not exist or that its query is closed or empty.
// The caller must not free it.
TDataSet* TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Titulo() const {
    if (!F_Titulo_Receber_Novo) return nullptr;
    TDataSet* t = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    return t->Active() && !t->IsEmpty() ? t : nullptr;
}

// Empty or unreadable text gives 0, which the callers treat as no code: " 12 " gives 12, while
// "12a" and "" both give 0. The conversion ignores the user's locale and expects a point as
// decimal separator.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Numero(const TEdit* e) const {
    bool ok = false;
    const double v = e->Text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// ===================================================================== show

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::NumeroSeguinte(double chave) {
    // Proposes the number that follows the title with the given key: the instalment goes up by
    // one, the prefix is kept and the suffix is put back at the end. An unknown key gives an empty
    // string. Titulo() must not be null here, because the company is read from it without a test;
    // PropoeNumero checks this first.
    Q_NumeroTitulo->Close();
    Q_NumeroTitulo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_NumeroTitulo->Open();
    if (Q_NumeroTitulo->IsEmpty()) return QString();
    const double proxima = N(Q_NumeroTitulo, "PARCELA") + 1;
    QString prefixo = S(Q_NumeroTitulo, "PREFIXO").trimmed();
    // A title without a prefix uses the new instalment as its prefix: PARCELA 2 gives proxima 3
    // and prefix "3". Format 'f' with 0 decimals keeps a large number from turning into exponent
    // notation.
    if (prefixo.isEmpty()) prefixo = QString::number(proxima, 'f', 0);
    QString numero;
    FormataNumeroTituloReceber(prefixo, QString(), QString(), numero, proxima, N(Titulo(), "CODIGO_EMPRESA"));
    const QString sufixo = S(Q_NumeroTitulo, "SUFIXO");
    // The suffix is added after formatting, behind a slash, so it takes no part in the instalment
    // count.
    if (!sufixo.isEmpty()) numero += QLatin1Char('/') + sufixo;
    return numero;
}

// Searches for a free number, starting from the successor of the current title. While a proposal
// matches a title of the same company, client and title kind, the next proposal is derived from
// that matching title.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::PropoeNumero() {
    TDataSet* t = Titulo();
    if (!t) return QString();
    QString numero = NumeroSeguinte(N(t, "SEQUENCIAL_TITULO_RECEBER"));
    // The search matches by LIKE; a split that does not advance would find
    // the same title again, so a repeated proposal ends the search.
    QSet<QString> vistos{numero};
    // The loop has two exits: no title matches the proposal, or the proposal was seen before. For
    // example, if "A" finds a title whose successor is "B", and "B" finds one whose successor is
    // "A" again, "A" is returned instead of searching forever.
    for (;;) {
        Q_LocalizaTitulo->Close();
        Q_LocalizaTitulo->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(numero);
        Q_LocalizaTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(F(t, "CODIGO_EMPRESA")->Value());
        Q_LocalizaTitulo->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(F(t, "CODIGO_CLIENTE")->Value());
        Q_LocalizaTitulo->ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            .SetValue(F(t, "SEQUENCIAL_ESPECIE_TITULO")->Value());
        Q_LocalizaTitulo->Open();
        if (Q_LocalizaTitulo->IsEmpty()) return numero;
        // The key is read by position, so the first column of the search statement must remain the
        // title's key.
        const QString seguinte = NumeroSeguinte(Q_LocalizaTitulo->Fields()[0]->AsFloat());
        if (vistos.contains(seguinte)) return seguinte;
        vistos.insert(seguinte);
        numero = seguinte;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject* Sender) {
    // 1.
    TF_Single_Form5::FormShow(Sender);
    // Keeps the statement as it was built, so that b_imprimeClick can put it back before each use.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
    TDataSet* t = Titulo();
    // With no title to work from, the fields and buttons stay as they are; every step below reads
    // from this row.
    if (!t) return;
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    if (editor)
        lblContaContabil->SetCaption(editor->plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                        : QStringLiteral("Empenho"));
    // 2.
    txtCliente->SetText(S(t, "CODIGO_CLIENTE") + QStringLiteral(" - ") + S(t, "RAZAO_SOCIAL_CLIENTE"));
    edtContaContabil->SetText(S(t, "CODIGO_EMPENHO"));
    edtEspecieCobranca->SetText(S(t, "ID_ESPECIE_COBRANCA"));
    // 3. and 5.
    const bool correspondente = !F(t, "BANCO_CORRESPONDENTE")->IsNull();
    // Bank, account number, account key and both names must come from the same set. Mixing the
    // title's own bank with the correspondent's account would make the account check in
    // B_GravarClick look under the wrong bank.
    if (!correspondente) {
        edtBanco->SetText(S(t, "CODIGO_BANCO"));
        edtContaCorrente->SetText(S(t, "NUMERO_CONTA"));
        v_sequencial_conta_corrente = N(t, "SEQUENCIAL_CONTA_CORRENTE");
        txtDescricaoBanco->SetText(S(t, "NOME_BANCO"));
        txtDescricaoContaCorrente->SetText(S(t, "NOME_CONTA_CORRENTE"));
    } else {
        edtBanco->SetText(S(t, "BANCO_CORRESPONDENTE"));
        edtContaCorrente->SetText(S(t, "NUMERO_CONTA_CORRES"));
        v_sequencial_conta_corrente = N(t, "SEQ_CONTA_CORRESPONDENTE");
        txtDescricaoBanco->SetText(S(t, "NOME_BANCO_CORRESPONDENTE"));
        txtDescricaoContaCorrente->SetText(S(t, "NOME_CONTA_CORRES"));
    }
    NewCodBanco = Numero(edtBanco);
    txtDescricaoContaContabil->SetText(S(t, "DESCRICAO_EMPENHO"));
    txtDescricaoEspecieCobranca->SetText(S(t, "DESCRICAO_ESPECIE_COBRANCA"));
    // 4.
    cxRadioGroupValor->SetItemIndex(1);
    // Called directly because the group may already stand on index 1, in which case setting it
    // again need not raise a click and the amount would stay blank.
    cxRadioGroupValorClick(nullptr);
    // 6.
    const TDateTime hoje = Hoje();
    const TDateTime vencimento = DateOf(F(t, "DATA_VENCIMENTO")->AsDateTime());
    // The new title is not proposed with a past due date. With today on the 15th, a title due on
    // the 10th proposes the 15th, one due on the 20th keeps the 20th, and one without a due date
    // gets the 15th. The user can still change the field.
    edtDataVencimento->SetDate(F(t, "DATA_VENCIMENTO")->IsNull() || vencimento < hoje ? hoje : vencimento);
    // 7.
    v_numero_titulo = PropoeNumero();
    edtTitulo->SetText(v_numero_titulo);
    // 8.
    b_detalhe->SetEnabled(false);
    // The details and boleto buttons need a created title, so they stay off until B_GravarClick
    // succeeds.
    b_imprime->SetEnabled(false);
    B_Gravar->SetEnabled(true);
    // This is more than a label: B_GravarClick compares the caption, character for character with
    // the ampersand, to choose between creating and undoing. Changing the text here requires the
    // same change there.
    B_Gravar->SetCaption(QStringLiteral("&Gravar"));
}

// Closes the three queries of the registration path, so a form shown again does not start with
// rows of an earlier title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(TObject*, TCloseAction&) {
    Q_ParametrosPlugBoleto->Close();
    Q_Obs_Banco->Close();
    Q_SolicitaPlugBoleto->Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject*) {
    TDataSet* t = Titulo();
    if (!t) return;
    // For display only. Saving sends a code for the chosen kind of amount, not this text.
    txtValor->SetText(Valor(N(t, cxRadioGroupValor->ItemIndex() == 0 ? "VALOR_ABERTO" : "VALOR_ATUALIZADO")));
}

// ===================================================================== field checks

Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Pesquisa(const char16_t* sql, int coluna,
                                                                     const std::function<void(TQuery&)>& prepara) {
    // Runs the shared search form with the given statement and returns the value of the chosen
    // column. A null Variant means nothing was chosen, or that the search form does not exist;
    // callers treat both alike.
    if (!F_PesquisaGlobal) return Variant();
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf16(sql));
    // Runs after the new text is set, since the parameters it fills belong to that text.
    if (prepara) prepara(*q);
    F_PesquisaGlobal->ResultField = coluna;
    // Read from the text after prepara, because the callback may switch blocks of the statement on
    // or off. The search form is thus told whether this statement takes a typed word.
    F_PesquisaGlobal->WordSearch = q->SQL().Text().contains(QStringLiteral(":WordSearch"));
    return F_PesquisaGlobal->Open();
}

// Checks the typed code in the chart of accounts that is in force and refuses it unless it is
// active and enabled for finance. An empty field is accepted as it stands.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject*) {
    const QString texto = edtContaContabil->Text().trimmed();
    if (texto.isEmpty()) return;
    TDataSet* t = Titulo();
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    // Selects the unified chart or the older one. It can be true only when an editor exists, which
    // is why editor is used below without a further null test.
    const bool unificado = editor && editor->plano_contas_unificado == 1;
    const double codigo = Numero(edtContaContabil);
    auto q = Avulsa(unificado ? kEmpenhoUnificado : kEmpenho);
    q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigo);
    if (unificado) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(t ? N(t, "CODIGO_EMPRESA") : 0);
    q->Open();
    txtDescricaoContaContabil->SetText(q->IsEmpty() ? QString() : S(q.get(), "DESCRICAO"));
    // Runs before the refusal tests, so the editor's own check also sees codes that are rejected
    // just below.
    if (unificado) editor->verifica_conta_contabil(codigo);
    QString recusa;
    // The first failing test decides the message. A code that does not exist gets the same text as
    // an inactive one; an active code whose TIPO_EMPENHO_FINANCEIRO is not 1 gets the one about
    // finance.
    if (q->IsEmpty() || N(q.get(), "ATIVO") != 1)
        recusa = unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!");
    else if (N(q.get(), "TIPO_EMPENHO_FINANCEIRO") != 1)
        recusa = unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                           : QStringLiteral("Empenho não ativado para Financeiro!!");
    if (!recusa.isEmpty()) Recusa(edtContaContabil, recusa);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TObject*) {
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    const bool unificado = editor && editor->plano_contas_unificado == 1;
    TDataSet* t = Titulo();
    const Variant v = Pesquisa(kPesquisaEmpenho, 2, [&](TQuery& q) {
        // The block is switched before the company parameter is filled, and that parameter is set
        // only for the unified chart.
        AtivaBlocosSQL(q, {QStringLiteral("PLANO_UNIFICADO")}, unificado);
        if (unificado) q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(t ? N(t, "CODIGO_EMPRESA") : 0);
    });
    if (VarIsNull(v)) return;
    edtContaContabil->SetText(VarToStr(v));
    // Setting the text does not leave the field, so the exit handler is called by hand to run the
    // same checks and fill the description as for a typed code.
    edtContaContabilExit(edtContaContabil);
}

// Besides finding the description, decides whether the user may choose the bank. A kind of TIPO
// "CO" imposes its own bank and locks the field; any other kind, or a title with a correspondent
// bank, leaves it open.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject*) {
    if (edtEspecieCobranca->Text().trimmed().isEmpty()) {
        // An empty kind changes just this text: bank, account and rates keep their values.
        txtDescricaoEspecieCobranca->SetText(QStringLiteral("< Todos >"));
        return;
    }
    auto q = Avulsa(kEspecieCobranca);
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(Numero(edtEspecieCobranca));
    q->Open();
    txtDescricaoEspecieCobranca->SetText(q->IsEmpty() ? QString() : S(q.get(), "DESCRICAO"));
    // The account is dropped before the bank is settled, because it may belong to another bank.
    // For a kind of TIPO "CO", edtBancoExit may fill in a new one.
    edtContaCorrente->Clear();
    txtDescricaoContaCorrente->Clear();
    v_sequencial_conta_corrente = 0;
    TDataSet* t = Titulo();
    const bool semCorrespondente = !t || F(t, "BANCO_CORRESPONDENTE")->IsNull();
    if (!q->IsEmpty() && S(q.get(), "TIPO") == QLatin1String("CO") && semCorrespondente) {
        edtBanco->SetText(S(q.get(), "CODIGO_BANCO"));
        // Done while the edit is still enabled, so that a refusal can put the focus there. If the
        // bank is zero or not found, the handler aborts and the lock and rates below are not
        // applied.
        edtBancoExit(edtBanco);
        edtBanco->SetEnabled(false);
        edtBanco->SetColor(clBtnFace);
        btnBanco->SetEnabled(false);
        mora = N(q.get(), "PERCENTUAL_MORA_DIARIA");
        multa = N(q.get(), "MULTA");
    } else {
        edtBanco->SetEnabled(true);
        edtBanco->SetColor(clWindow);
        btnBanco->SetEnabled(true);
        // Reset so that the rates of a previously entered kind do not remain.
        mora = 0;
        multa = 0;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TObject*) {
    const Variant v = Pesquisa(kPesquisaEspecieCobranca, 2);
    if (VarIsNull(v)) return;
    edtEspecieCobranca->SetText(VarToStr(v));
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

// Remembers the bank on entry, so that edtBancoExit can tell a real change from merely passing
// through the field.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TObject*) { OldCodBanco = Numero(edtBanco); }

// Validates the bank and, on a change, may propose its account. NewCodBanco is set only once the
// bank is found, or to 0 for an empty field.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject*) {
    const double banco = Numero(edtBanco);
    if (banco == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->Clear();
        // An empty or unreadable bank stops quietly, without the message that an unknown code
        // gets. Code that calls this handler directly is stopped as well.
        Abort();
    }
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    TDataSet* t = Titulo();
    auto q = Avulsa(kBanco);
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(banco);
    q->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(editor ? editor->nUtilizaEmpresaLocal : 0);
    q->ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsFloat(t ? N(t, "CODIGO_EMPRESA_LOCAL") : 0);
    q->Open();
    if (q->IsEmpty()) Recusa(edtBanco, QStringLiteral("Banco inválido! Verifique!"));
    txtDescricaoBanco->SetText(S(q.get(), "NOME"));
    NewCodBanco = banco;
    // The bank's account is proposed only if the setting is on, the bank changed, the account has
    // a number and PERMITIDA is 1. Going from bank 10 to 20 may replace the account; leaving the
    // field with 10 still in it keeps the one the user picked.
    const bool mudou = NewCodBanco != OldCodBanco;
    if (VarToStr(BuscaConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER"))) == QLatin1String("1") && mudou &&
        !S(q.get(), "NUMERO_CONTA").isEmpty() && N(q.get(), "PERMITIDA") == 1) {
        edtContaCorrente->SetText(S(q.get(), "NUMERO_CONTA"));
        txtDescricaoContaCorrente->SetText(S(q.get(), "NOME_CONTA"));
        v_sequencial_conta_corrente = N(q.get(), "SEQUENCIAL_CONTA_CORRENTE");
    }
    // Makes the accepted bank the new reference, so a second call for the same bank does not
    // overwrite an account chosen in between.
    OldCodBanco = NewCodBanco;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TObject*) {
    const Variant v = Pesquisa(kPesquisaBanco, 2);
    if (VarIsNull(v)) return;
    edtBanco->SetText(VarToStr(v));
    edtBancoExit(edtBanco);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ContaDoBanco(double banco, const QString& numero, double& conta,
                                                                      QString& nome, int& quantas) {
    // Looks up an account number within one bank. quantas receives the number of matches; conta
    // and nome describe the first of them. With no match they are left untouched, so callers must
    // initialise them.
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    TDataSet* t = Titulo();
    auto q = Avulsa(kContasBanco);
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(banco);
    q->ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numero);
    q->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(editor ? editor->nUtilizaEmpresaLocal : 0);
    q->ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsFloat(t ? N(t, "CODIGO_EMPRESA_LOCAL") : 0);
    q->Open();
    quantas = q->RecordCount();
    if (quantas == 0) return false;
    conta = N(q.get(), "SEQUENCIAL_CONTA_CORRENTE");
    nome = S(q.get(), "NOME");
    return true;
}

// Turns the typed number into an account key. A single match is taken, several send the user to
// the search, and none clears the key and the name.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject*) {
    const QString numero = edtContaCorrente->Text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->Clear();
        return;
    }
    try {
        double conta = 0;
        QString nome;
        int quantas = 0;
        // The return value is not needed: with no match, conta is still 0 and nome empty, so the
        // branch for at most one match also does the clearing.
        ContaDoBanco(Numero(edtBanco), numero, conta, nome, quantas);
        if (quantas <= 1) {
            v_sequencial_conta_corrente = conta;
            txtDescricaoContaCorrente->SetText(nome);
            return;
        }
        MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..") + QLatin1Char('\r') +
                       QStringLiteral(" Informe a conta corrente desejada na pesquisa a seguir!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        btnContaCorrenteClick(btnContaCorrente);
        // Key 0 after the search means the user chose nothing. The number is then removed, since
        // it does not identify one account.
        if (v_sequencial_conta_corrente == 0) {
            edtContaCorrente->Clear();
            txtDescricaoContaCorrente->Clear();
        }
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so it must be caught first and passed on; otherwise the
        // handler below would swallow a deliberate abort.
        throw;
    } catch (const Exception&) {
        // Any other failure, for example of the query, leaves the account empty rather than a
        // number without a valid key.
        edtContaCorrente->Clear();
        txtDescricaoContaCorrente->Clear();
        v_sequencial_conta_corrente = 0;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject*) {
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    TDataSet* t = Titulo();
    // Returns the account's key instead of its number, because the same number may occur more than
    // once. The number and name shown are then read through that key.
    const Variant id = Pesquisa(kPesquisaConta, 5, [&](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(Numero(edtBanco));
        q.ParamByName(QStringLiteral("LOCAL")).SetAsFloat(editor ? editor->nUtilizaEmpresaLocal : 0);
        q.ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsFloat(t ? N(t, "CODIGO_EMPRESA_LOCAL") : 0);
    });
    if (VarIsNull(id)) {
        // Leaving the search without a choice also drops the key held before. edtContaCorrenteExit
        // relies on this 0 to recognise the cancellation.
        v_sequencial_conta_corrente = 0;
        return;
    }
    const Variant numero = BuscaValorCampo(QStringLiteral("KALDO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                           QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), id);
    const Variant nome = BuscaValorCampo(QStringLiteral("KALDO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), id);
    // The key is stored directly and edtContaCorrenteExit is not called, as looking the number up
    // again could ask the same question for a repeated number.
    v_sequencial_conta_corrente = id.toDouble();
    edtContaCorrente->SetText(VarToStr(numero));
    txtDescricaoContaCorrente->SetText(VarToStr(nome));
}

// ===================================================================== create and undo

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject*) {
    TDataSet* t = Titulo();
    if (!t) return;
    const double chave = N(t, "SEQUENCIAL_TITULO_RECEBER");
    // The caption selects the action. Undo handles the titles generated from the current one and
    // returns; creation follows below.
    if (B_Gravar->Caption() == QLatin1String("&Desfazer")) {
        if (MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mtConfirmation,
                       TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            return;
        // Reads the generated titles again, so the check works on their present state and not on
        // rows loaded at creation.
        Reabre(Q_TituloReceberGerado);
        for (Q_TituloReceberGerado->First(); !Q_TituloReceberGerado->Eof(); Q_TituloReceberGerado->Next()) {
            Q_VerificaBoleto->Close();
            Q_VerificaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
                .SetAsFloat(N(Q_TituloReceberGerado, "SEQUENCIAL_TITULO_RECEBER"));
            Q_VerificaBoleto->Open();
            // One generated title with a boleto blocks the whole undo. All of them are checked
            // before the package is called, so nothing has been removed when this refuses.
            if (!Q_VerificaBoleto->IsEmpty()) {
                MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), mtError,
                           TMsgDlgButtons() << mbOK);
                return;
            }
        }
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT /*PRG #6085*/ KALDO_FIN_PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR("
                                       ":p_sequencial_titulo_receber)"));
        // The key sent is that of the original title, not of a generated one.
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(chave);
        ExecutaComCommit(q);
        Reabre(Q_TituloReceberGerado);
        // Success is judged by reading again, not by the function's result. If a generated title
        // remains, no message appears and the button keeps offering the undo.
        if (Q_TituloReceberGerado->IsEmpty()) {
            MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), mtInformation, TMsgDlgButtons() << mbOK);
            B_Gravar->SetCaption(QStringLiteral("&Gravar"));
            b_detalhe->SetEnabled(false);
            b_imprime->SetEnabled(false);
        }
        return;
    }
    // 1.
    const double codBanco = Numero(edtBanco);
    // Looks the code up by itself, so a null result means there is no such bank. The check is
    // repeated here because the field may have been filled without its exit handler running.
    if (VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                  QStringLiteral("CODIGO_BANCO"), codBanco)))
        Recusa(edtBanco, QStringLiteral("Banco inválido! Verifique!"));
    // 2.
    double conta = 0;
    QString nome;
    int quantas = 0;
    // The number must belong to this bank. This catches an account kept from before the bank was
    // changed.
    if (!ContaDoBanco(codBanco, edtContaCorrente->Text().trimmed(), conta, nome, quantas))
        Recusa(edtContaCorrente, QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
    // A key already chosen wins, because ContaDoBanco gives just the first match. If the number
    // fits keys 7 and 9 and the user picked 9, then 9 is sent; with no key held, 7 is.
    if (v_sequencial_conta_corrente == 0) v_sequencial_conta_corrente = conta;
    // 3.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #6085*/ KALDO_FIN_PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(:p_sequencial_titulo_receber, "
        ":p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente, "
        "CAST(:p_data_vencimento AS timestamp), :p_origem_processo, :p_tipo_valor) CHAVE"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(chave);
    // Sends the number as it stands in the field, which the user may have changed from the
    // proposal. No search for a duplicate is made here.
    q.ParamByName(QStringLiteral("p_numero_titulo")).SetAsString(edtTitulo->Text().trimmed());
    q.ParamByName(QStringLiteral("p_conta_contabil")).SetAsFloat(Numero(edtContaContabil));
    q.ParamByName(QStringLiteral("p_especie_cobranca")).SetAsFloat(Numero(edtEspecieCobranca));
    q.ParamByName(QStringLiteral("p_banco")).SetAsFloat(codBanco);
    q.ParamByName(QStringLiteral("p_conta_corrente")).SetAsFloat(v_sequencial_conta_corrente);
    TParam& vencimento = q.ParamByName(QStringLiteral("p_data_vencimento"));
    if (edtDataVencimento->IsEmpty()) {
        // A cleared parameter carries no value from which its type could be derived, so the date
        // type is set before it becomes null.
        vencimento.SetDataType(ftDateTime);
        vencimento.Clear();
    } else
        vencimento.SetAsDateTime(edtDataVencimento->Date());
    q.ParamByName(QStringLiteral("p_origem_processo")).SetAsString(v_origem_processo);
    // The package receives the kind of amount, "VA" for the open one and "VT" for the updated one;
    // the figure in txtValor is not sent.
    q.ParamByName(QStringLiteral("p_tipo_valor"))
        .SetAsString(cxRadioGroupValor->ItemIndex() == 0 ? QStringLiteral("VA") : QStringLiteral("VT"));
    ExecutaComCommit(q);
    // 4.
    Reabre(Q_TituloReceberGerado);
    // Creation counts as done only when the new title can be read back. The key in the message
    // comes from the first row of that query, not from the CHAVE column of the call. If nothing is
    // found, the button stays on "&Gravar".
    if (!Q_TituloReceberGerado->IsEmpty()) {
        MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") +
                       S(Q_TituloReceberGerado, "SEQUENCIAL_TITULO_RECEBER"),
                   mtInformation, TMsgDlgButtons() << mbOK);
        B_Gravar->SetCaption(QStringLiteral("&Desfazer"));
        b_detalhe->SetEnabled(true);
        b_imprime->SetEnabled(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject*) {
    // The button is off until a title has been created and again after an undo, so this also stops
    // a direct call in those states.
    if (!b_detalhe->Enabled()) return;
    Reabre(Q_TituloReceberGerado);
    // The dialog gets the data source of the rows just reloaded. The smart pointer releases it
    // after the modal run, also if that run raises.
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TFormFree> detalhe(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(this, DS_TituloReceberGerado));
    detalhe->ShowModal();
}

// ===================================================================== the new title's boleto

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject*) {
    // Takes one of three paths for the created title: an existing boleto is printed again from the
    // document form or, for remittance types "PM" and "PA", through the registration service;
    // without a boleto, the generation dialog opens.
    if (!b_imprime->Enabled()) return;
    TDataSet* t = Titulo();
    TF_Titulo_Receber_Novo_Detalhe* editor = Editor();
    // 1.
    if (editor && t) {
        // Loads the sales parameters of the title's company, which the last step reads to decide
        // on the document value option.
        editor->Q_ParametrosVenda->Close();
        editor->Q_ParametrosVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
        editor->Q_ParametrosVenda->Open();
    }
    Reabre(Q_TituloReceberGerado);
    // The generated title may have been removed since the buttons were enabled; then there is
    // nothing to print.
    if (Q_TituloReceberGerado->IsEmpty()) return;
    TDataSet* g = Q_TituloReceberGerado;
    const double novo = N(g, "SEQUENCIAL_TITULO_RECEBER");
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(novo);
    Q_VerificaBoleto->Open();
    // 2.
    if (!Q_VerificaBoleto->IsEmpty()) {
        // The remittance type belongs to the new title's account, which may differ from the
        // original's. An account that is not found gives an empty type and so takes the ordinary
        // printing path.
        auto r = Avulsa(kRemessaConta);
        r->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(N(g, "SEQUENCIAL_CONTA_CORRENTE"));
        r->Open();
        const QString remessa = r->IsEmpty() ? QString() : S(r.get(), "TIPO_REMESSA").trimmed();
        if (remessa != QLatin1String("PM") && remessa != QLatin1String("PA")) {
            std::unique_ptr<TF_eDocImpressaoBoleto, TFormFree> boleto(CreateForm<TF_eDocImpressaoBoleto>(this));
            TF_eDocImpressaoBoleto* anterior = F_eDocImpressaoBoleto;
            F_eDocImpressaoBoleto = boleto.get();
            // Restores the previous global form on every way out, exceptions included. It is
            // declared after boleto and so destroyed before it, which means the global never
            // points to a form already freed.
            struct Volta {
                TF_eDocImpressaoBoleto* a;
                ~Volta() { F_eDocImpressaoBoleto = a; }
            } volta{anterior};
            boleto->Empresa = t ? N(t, "CODIGO_EMPRESA") : 0;
            boleto->ImprimeBoletoGerado(novo, true);
            return;
        }
        Q_ParametrosPlugBoleto->Close();
        // Starts from the statement saved by FormShow, so changes made to the text by an earlier
        // run do not pile up. If none was saved, the current text stays.
        Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto.isEmpty() ? Q_ParametrosPlugBoleto->SQL().Text() : FSQLPlugBoleto);
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(novo);
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Hoje());
        Q_ParametrosPlugBoleto->Open();
        // Without a parameter row, the notes query below is opened with bank and account 0 instead
        // of reading fields of an empty result.
        const bool linha = !Q_ParametrosPlugBoleto->IsEmpty();
        Q_Obs_Banco->Close();
        Q_Obs_Banco->ParamByName(QStringLiteral("BANCO")).SetAsFloat(linha ? N(Q_ParametrosPlugBoleto, "CODIGO_BANCO") : 0);
        Q_Obs_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .SetAsFloat(linha ? N(Q_ParametrosPlugBoleto, "SEQ_CONTA_CORRENTE_DEFAULT") : 0);
        Q_Obs_Banco->Open();
        RegistraBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
        // Opened after the registration call, so that it reads what that call has left in the
        // database. Printing then works from these rows.
        Q_SolicitaPlugBoleto->Close();
        Q_SolicitaPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(novo);
        Q_SolicitaPlugBoleto->Open();
        ImprimeBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
        return;
    }
    // 3.
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, TFormFree> dialogo(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this));
    TF_Titulo_Receber_Novo_Detalhe_Boleto* anterior = F_Titulo_Receber_Novo_Detalhe_Boleto;
    F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
    // The same guard as above, here for the dialog's global. It also covers the early return when
    // the account is not approved.
    struct Volta {
        TF_Titulo_Receber_Novo_Detalhe_Boleto* a;
        ~Volta() { F_Titulo_Receber_Novo_Detalhe_Boleto = a; }
    } volta{anterior};
    // The correspondent account takes precedence: own account 7 with correspondent 9 gives 9, and
    // without a correspondent it gives 7.
    const double contaBoleto = F(g, "SEQ_CONTA_CORRESPONDENTE")->IsNull() ? N(g, "SEQUENCIAL_CONTA_CORRENTE")
                                                                          : N(g, "SEQ_CONTA_CORRESPONDENTE");
    // Checked before the dialog is shown; a refusal ends here and the dialog is freed without
    // having appeared.
    if (!BoletoHomologado(S(g, "NUMERO_CONTA"), true, N(g, "ID_ESPECIE_COBRANCA"), contaBoleto)) return;
    // The dialog must know its title before it is shown, since it works on this key and not on the
    // list's current row.
    dialogo->setSequencialTitulo(novo);
    // The query is tested for being open because the reload at the top is skipped without an
    // editor or a title. The document value option is enabled only if DESCONTO_ABATIMENTO_BOLETO
    // is 1; a missing row counts as no.
    const bool original = editor && editor->Q_ParametrosVenda->Active() && !editor->Q_ParametrosVenda->IsEmpty() &&
                          N(editor->Q_ParametrosVenda, "DESCONTO_ABATIMENTO_BOLETO") == 1;
    dialogo->habilitaOpcaoValorDocumento(original);
    dialogo->ShowModal();
}

} // namespace kaldo
