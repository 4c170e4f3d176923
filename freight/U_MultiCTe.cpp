/*
 * Drives a screen that takes the invoices of one romaneio to a freight-document platform over
 * SOAP. The caller sets SequencialRomaneio before showing the form; showing it runs
 * B_LocalizaClick, which loads the romaneio, its notes and the platform's connection data and then
 * sets the buttons to match. The user's choice of notes is kept in the SEL field of Q_NotasFiscais
 * and read back through the grid. Remote calls go through Chama, which leaves the request and the
 * response in FXMLRequest and FXMLResponse, where GravaLogIntegracao picks them up. Q_DadosAPI has
 * to be open before a call, since the address and the token depend on it.
 */
#include "freight/U_MultiCTe.h"
#include "core/U_KALDO_SQL.h"
#include "core/U_SegredosInstalacao.h"

#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "freight/MultiCTe_Servicos.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

namespace kaldo {

using namespace vcl;
namespace mc = kaldo::multicte;

#include "freight/U_MultiCTe_SQL.inc"

// Set by the constructor and cleared by the destructor, so it is null while no such form exists.
TF_MultiCTe* F_MultiCTe = nullptr;

namespace {

// The form owns the control and `pai` only hosts it. The text follows the current record of `ds`,
// so it needs no refresh code when the query is reopened.
TDBText* Campo(TForm* f, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* t = Make<TDBText>(f, pai, QString::fromLatin1(nome), b);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->Font()->SetStyle(TFontStyles() << fsBold);
    return t;
}

TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& caption, TBounds b) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), b);
    l->SetCaption(caption);
    return l;
}

// The caption is read as UTF-8 and may hold accents; the name is read as Latin-1 and should stay
// plain ASCII.
TButton* Botao(TForm* f, TWinControl* pai, const char* nome, const char* caption, TBounds b) {
    auto* bt = Make<TButton>(f, pai, QString::fromLatin1(nome), b);
    bt->SetCaption(QString::fromUtf8(caption));
    return bt;
}

// Names the column "col" plus the field, so "SEL" gives "colSEL". Columns start read-only, and a
// caller that wants input must switch editing on again. The cast is unchecked and relies on a
// banded view creating banded columns; `banda` counts the bands in the order they were added, from
// 0.
TcxGridColumn* Coluna(TcxGridDBBandedTableView* v, int banda, const char* campo, const QString& caption, int largura) {
    TcxGridColumn* c = v->CreateColumn(QStringLiteral("col") + QString::fromLatin1(campo));
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    static_cast<TcxGridBandedColumn*>(c)->Position()->SetBandIndex(banda);
    return c;
}

// Fixed notation with no decimals keeps long keys whole: 1234567 gives "1234567", where the
// default format of QString::number would give "1.23457e+06".
QString Inteiro(double v) { return QString::number(v, 'f', 0); }

} // namespace

// Builds the whole screen in code. Data sources come before the controls bound to them, and panels
// before their children, because each Make call needs its parent to exist.
TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_MultiCTe"));
    F_MultiCTe = this;
    SetCaption(QStringLiteral("Multi CTe"));
    SetClientWidth(1010);
    SetClientHeight(640);
    SetPosition(poScreenCenter);
    OnCreate = Method(this, &TF_MultiCTe::FormCreate);
    OnShow = Method(this, &TF_MultiCTe::FormShow);
    OnDestroy = Method(this, &TF_MultiCTe::FormDestroy);

    B_Localiza = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                   QStringLiteral("Localizar Notas Fiscais"), 70);
    B_Localiza->OnClick = Method(this, &TF_MultiCTe::B_LocalizaClick);

    // The queries are only created here. Their parameters are bound later by B_LocalizaClick and
    // the Reabre methods, once SequencialRomaneio is known.
    Q_Romaneio = ConsultaNomeada(this, "Q_Romaneio", kSqlRomaneio);
    Q_NotasFiscais = ConsultaNomeada(this, "Q_NotasFiscais", kSqlNotasFiscais);
    // The selection lives in the dataset only: cached, never applied.
    Q_NotasFiscais->SetCachedUpdates(true);
    Q_ItensNotaFiscal = ConsultaNomeada(this, "Q_ItensNotaFiscal", kSqlItensNotaFiscal);
    Q_DadosAPI = ConsultaNomeada(this, "Q_DadosAPI", kSqlDadosAPI);
    Q_Remetente = ConsultaNomeada(this, "Q_Remetente", kSqlRemetente);
    Q_Transportadora = ConsultaNomeada(this, "Q_Transportadora", kSqlTransportadora);
    Q_Veiculo = ConsultaNomeada(this, "Q_Veiculo", kSqlVeiculo);
    Q_ItemMultiCTe = ConsultaNomeada(this, "Q_ItemMultiCTe", kSqlItemMultiCTe);
    Q_RomaneioMultiCTe = ConsultaNomeada(this, "Q_RomaneioMultiCTe", kSqlRomaneioMultiCTe);
    Q_ParametroMultiCte = ConsultaNomeada(this, "Q_ParametroMultiCte", kSqlParametroMultiCte);
    Q_ParametrosEDoc = ConsultaNomeada(this, "Q_ParametrosEDoc", kSqlParametrosEDoc);
    DS_Romaneio = Make<TDataSource>(this, QStringLiteral("DS_Romaneio"));
    DS_Romaneio->SetDataSet(Q_Romaneio);
    DS_NotasFiscais = Make<TDataSource>(this, QStringLiteral("DS_NotasFiscais"));
    DS_NotasFiscais->SetDataSet(Q_NotasFiscais);

    pnlCabecalho = Make<TPanel>(this, this, QStringLiteral("pnlCabecalho"));
    pnlCabecalho->SetTop(0);
    pnlCabecalho->SetAlign(alTop);
    pnlCabecalho->SetHeight(64);
    pnlCabecalho->SetCaption(QString());
    Rotulo(this, pnlCabecalho, "lblRomaneio", QStringLiteral("Romaneio"), {8, 8, 80, 13});
    dbRomaneio = Campo(this, pnlCabecalho, "dbRomaneio", DS_Romaneio, "SEQUENCIAL_ROMANEIO", {8, 26, 80, 17});
    Rotulo(this, pnlCabecalho, "lblTransportador", QStringLiteral("Transportador"), {96, 8, 100, 13});
    dbTransportador =
        Campo(this, pnlCabecalho, "dbTransportador", DS_Romaneio, "DESCRICAO_TRANSPORTADOR", {96, 26, 330, 17});
    Rotulo(this, pnlCabecalho, "lblPlaca", QStringLiteral("Placa"), {434, 8, 80, 13});
    dbPlaca = Campo(this, pnlCabecalho, "dbPlaca", DS_Romaneio, "PLACA_VEICULO", {434, 26, 90, 17});
    Rotulo(this, pnlCabecalho, "lblSituacaoCarga", QStringLiteral("Sitação Carga"), {532, 8, 120, 13});
    dbSituacaoCarga =
        Campo(this, pnlCabecalho, "dbSituacaoCarga", DS_Romaneio, "descr_sit_carga_multicte", {532, 26, 240, 17});
    pnlStatusMDF = Make<TGroupBox>(this, pnlCabecalho, QStringLiteral("pnlStatusMDF"), {784, 2, 218, 58});
    pnlStatusMDF->SetCaption(QStringLiteral("MDFe"));
    Rotulo(this, pnlStatusMDF, "lblMDFeNumero", QStringLiteral("Número"), {8, 18, 60, 13});
    dbMDFeNumero = Campo(this, pnlStatusMDF, "dbMDFeNumero", DS_Romaneio, "MDFE_DESCRICAO_NUMERO", {70, 18, 140, 17});
    Rotulo(this, pnlStatusMDF, "lblMDFeSituacao", QStringLiteral("Situação"), {8, 36, 60, 13});
    dbMDFeSituacao =
        Campo(this, pnlStatusMDF, "dbMDFeSituacao", DS_Romaneio, "MDFE_DESCRICAO_SITUACAO", {70, 36, 140, 17});

    // Bottom: operations, documents, the progress log.
    auto* pnlBaixo = Make<TPanel>(this, this, QStringLiteral("pnlBaixo"));
    pnlBaixo->SetAlign(alBottom);
    pnlBaixo->SetHeight(240);
    pnlBaixo->SetCaption(QString());
    auto* pnlBotoes = Make<TPanel>(this, pnlBaixo, QStringLiteral("pnlBotoes"));
    pnlBotoes->SetAlign(alTop);
    pnlBotoes->SetHeight(60);
    pnlBotoes->SetCaption(QString());
    gbOperacoes = Make<TGroupBox>(this, pnlBotoes, QStringLiteral("gbOperacoes"), {4, 2, 262, 54});
    gbOperacoes->SetCaption(QStringLiteral("Operações"));
    btnEnviarNFe = Botao(this, gbOperacoes, "btnEnviarNFe", "Envia", {8, 20, 80, 25});
    btnResolveNFe = Botao(this, gbOperacoes, "btnResolveNFe", "Resolve", {92, 20, 80, 25});
    btnCancelaNFe = Botao(this, gbOperacoes, "btnCancelaNFe", "Cancela", {176, 20, 80, 25});
    gbCTe = Make<TGroupBox>(this, pnlBotoes, QStringLiteral("gbCTe"), {272, 2, 178, 54});
    gbCTe->SetCaption(QStringLiteral("CTe"));
    btnVisualizaCTe = Botao(this, gbCTe, "btnVisualizaCTe", "Visualizar", {8, 20, 80, 25});
    btnImprimeCTe = Botao(this, gbCTe, "btnImprimeCTe", "Imprimir", {92, 20, 80, 25});
    gbMDFe = Make<TGroupBox>(this, pnlBotoes, QStringLiteral("gbMDFe"), {456, 2, 178, 54});
    gbMDFe->SetCaption(QStringLiteral("MDFe"));
    btnVisualizaMDFe = Botao(this, gbMDFe, "btnVisualizaMDFe", "Visualizar", {8, 20, 80, 25});
    btnImprimeMDFe = Botao(this, gbMDFe, "btnImprimeMDFe", "Imprimir", {92, 20, 80, 25});
    btnEnviarNFe->OnClick = Method(this, &TF_MultiCTe::btnEnviarNFeClick);
    btnResolveNFe->OnClick = Method(this, &TF_MultiCTe::btnResolveNFeClick);
    btnCancelaNFe->OnClick = Method(this, &TF_MultiCTe::btnCancelaNFeClick);
    btnVisualizaCTe->OnClick = Method(this, &TF_MultiCTe::btnVisualizaCTeClick);
    btnImprimeCTe->OnClick = Method(this, &TF_MultiCTe::btnImprimeCTeClick);
    btnVisualizaMDFe->OnClick = Method(this, &TF_MultiCTe::btnVisualizaMDFeClick);
    btnImprimeMDFe->OnClick = Method(this, &TF_MultiCTe::btnImprimeMDFeClick);
    gbProgresso = Make<TGroupBox>(this, pnlBaixo, QStringLiteral("gbProgresso"));
    gbProgresso->SetAlign(alClient);
    gbProgresso->SetCaption(QStringLiteral("Progresso"));
    RichProgresso = Make<TRichEdit>(this, gbProgresso, QStringLiteral("RichProgresso"));
    RichProgresso->SetAlign(alClient);
    RichProgresso->SetReadOnly(true);
    RichProgresso->SetScrollBars(ssVertical);

    // Middle: the selection buttons and the notes.
    // Below the header: the selection buttons over the grid.
    auto* pnlSelecao = Make<TPanel>(this, this, QStringLiteral("pnlSelecao"));
    // Panels aligned to the top stack by their Top value. 200 lies below the header's 64 pixels,
    // so this one settles under it instead of above.
    pnlSelecao->SetTop(200);
    pnlSelecao->SetAlign(alTop);
    pnlSelecao->SetHeight(28);
    pnlSelecao->SetCaption(QString());
    // Makes one flat button of the selection row. Buttons are 110 wide and callers pass the left
    // edge, so steps of 114 (4, 118, 232) leave a gap of 4 pixels.
    auto selecao = [&](const char* nome, const char* hint, const char* caption, int left) {
        auto* b = Make<TSpeedButton>(this, pnlSelecao, QString::fromLatin1(nome), {left, 2, 110, 24});
        b->SetCaption(QString::fromUtf8(caption));
        b->SetHint(QString::fromUtf8(hint));
        b->SetShowHint(true);
        b->SetFlat(true);
        return b;
    };
    b_SelecionarTodos = selecao("b_SelecionarTodos", "Selecionar Todos", "Selecionar Todos", 4);
    b_DesmarcarTodos = selecao("b_DesmarcarTodos", "Desmarcar Todos", "Desmarcar Todos", 118);
    b_InverterSelecao = selecao("b_InverterSelecao", "Inverter Seleção", "Inverter Seleção", 232);
    b_SelecionarTodos->OnClick = Method(this, &TF_MultiCTe::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_MultiCTe::b_DesmarcarTodosClick);
    b_InverterSelecao->OnClick = Method(this, &TF_MultiCTe::b_InverterSelecaoClick);

    // Owned by the form through the constructor argument, so no delete is needed.
    cxGridNotasFiscais = new TcxGrid(this);
    cxGridNotasFiscais->SetName(QStringLiteral("cxGridNotasFiscais"));
    cxGridNotasFiscais->SetParent(this);
    cxGridNotasFiscais->SetAlign(alClient);
    cxGridNotasFiscaisView = cxGridNotasFiscais->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGridNotasFiscaisView"));
    cxGridNotasFiscaisView->DataController()->SetDataSource(DS_NotasFiscais);
    cxGridNotasFiscaisView->OptionsView()->SetGroupByBox(false);
    // The order of these two calls fixes the band indexes used below: 0 for the invoice data, 1
    // for the platform data.
    cxGridNotasFiscaisView->Bands()->Add()->SetCaption(QStringLiteral("Notas Fiscais Emitidas"));
    cxGridNotasFiscaisView->Bands()->Add()->SetCaption(QStringLiteral("MultiCTe"));
    auto* v = cxGridNotasFiscaisView;
    Coluna(v, 0, "MODELO", QStringLiteral("Mod."), 40);
    Coluna(v, 0, "ESPECIE", QStringLiteral("Esp"), 40);
    Coluna(v, 0, "SERIE", QStringLiteral("Série"), 40);
    Coluna(v, 0, "NUMERO_DOCUMENTO", QStringLiteral("Documento"), 75);
    Coluna(v, 0, "SITUACAO_NOTA", QStringLiteral("Situação"), 90);
    Coluna(v, 0, "CODIGO_ENTIDADE_DEST", QStringLiteral("Destinatário"), 80);
    Coluna(v, 0, "NOME_DEST", QStringLiteral("Razão Social"), 210);
    Coluna(v, 0, "NUMERO_PEDIDO", QStringLiteral("Pedido"), 70);
    // Hidden, yet needed: NotasDaGrade reads each row's key through this column, and the selection
    // methods find their records by it.
    colID_NOTA_FISCAL = Coluna(v, 0, "ID_NOTA_FISCAL", QStringLiteral("ID_NOTA_FISCAL"), 60);
    colID_NOTA_FISCAL->SetVisible(false);
    Coluna(v, 0, "ID_ITEM_MULTICTE", QStringLiteral("ID_ITEM_MULTICTE"), 60)->SetVisible(false);
    Coluna(v, 1, "CTE_INTEGRADO", QStringLiteral("Integrado"), 65);
    colSEL = Coluna(v, 1, "SEL", QString(), 28);
    // Undoes the read-only default of Coluna, which makes this the one column the user can change.
    colSEL->Options()->SetEditing(true);
    auto* caixa = colSEL->SetPropertiesClass<TcxCheckBoxProperties>();
    // The values 1 and 0 must match what PoeSel writes and what QuantidadeSelecionada compares
    // with.
    caixa->SetValueChecked(1);
    caixa->SetValueUnchecked(0);
    // A click goes to the dataset at once. Otherwise the last tick could still sit in the editor
    // when the selection is read.
    caixa->SetImmediatePost(true);
    Coluna(v, 1, "CTE_NUMERO", QStringLiteral("CTe"), 65);
    Coluna(v, 1, "DESCRICAO_CTE_SITUACAO", QStringLiteral("Situação CTe"), 110);
}

// The test keeps a form that is destroyed late from clearing the pointer of a newer one.
TF_MultiCTe::~TF_MultiCTe() {
    if (F_MultiCTe == this) F_MultiCTe = nullptr;
}

void TF_MultiCTe::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    FXMLRequest.clear();
    FXMLResponse.clear();
}

// Loads the data on each showing, so SequencialRomaneio must be set before the form is shown.
void TF_MultiCTe::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    B_LocalizaClick(Sender);
}

void TF_MultiCTe::FormDestroy(TObject* Sender) {
    TF_Single_Form5::FormDestroy(Sender);
    FXMLRequest.clear();
    FXMLResponse.clear();
}

QString TF_MultiCTe::Romaneio() const { return Inteiro(SequencialRomaneio); }

// Closing drops the cached edits, so ticks not yet used are lost and SEL returns to what the query
// delivers.
void TF_MultiCTe::ReabreNotas() {
    Q_NotasFiscais->Close();
    Q_NotasFiscais->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    Q_NotasFiscais->Open();
}

// Reloads everything that depends on the romaneio and then derives the button states. The romaneio
// comes first because its row supplies the company and carrier keys for the later queries.
void TF_MultiCTe::B_LocalizaClick(TObject*) {
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(SequencialRomaneio);
    Q_Romaneio->Open();
    ReabreNotas();
    // The notes are already reopened at this point, so the grid matches the number asked for even
    // when the romaneio is not found. The remaining queries and the buttons are left as they are.
    if (Q_Romaneio->IsEmpty()) return;
    const double empresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    Q_DadosAPI->Close();
    Q_DadosAPI->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Q_DadosAPI->Open();
    Q_Remetente->Close();
    Q_Remetente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Q_Remetente->Open();
    Q_Transportadora->Close();
    Q_Transportadora->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
        .SetValue(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->Value());
    Q_Transportadora->Open();
    // A filled load situation means the load is already at the platform. An empty one gives
    // "Envia" with Resolve and Cancela disabled; any text gives "Reenvia" with both enabled.
    const bool naPlataforma = !Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE"))->AsString().isEmpty();
    btnEnviarNFe->SetCaption(naPlataforma ? QStringLiteral("Reenvia") : QStringLiteral("Envia"));
    // The caption itself carries the state, so changing its wording means changing this comparison
    // too.
    const bool reenvia = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
    btnResolveNFe->SetEnabled(reenvia);
    btnCancelaNFe->SetEnabled(reenvia);
    Q_NotasFiscais->First();
    // The CTe buttons follow the first note only: "A" there enables both, whatever the later rows
    // hold. First() above makes sure that row is the current one.
    const bool cte = !Q_NotasFiscais->IsEmpty() &&
                     Q_NotasFiscais->FieldByName(QStringLiteral("CTE_SITUACAO"))->AsString() == QLatin1String("A");
    btnVisualizaCTe->SetEnabled(cte);
    btnImprimeCTe->SetEnabled(cte);
    // The MDFe situation belongs to the romaneio row, so this test does not depend on the notes.
    const bool mdfe = Q_Romaneio->FieldByName(QStringLiteral("MDFE_SITUACAO"))->AsString() == QLatin1String("A");
    btnVisualizaMDFe->SetEnabled(mdfe);
    btnImprimeMDFe->SetEnabled(mdfe);
}

// ------------------------------------------------------------------ selection
void TF_MultiCTe::b_SelecionarTodosClick(TObject*) { MarcaTodos(1); }
void TF_MultiCTe::b_DesmarcarTodosClick(TObject*) { MarcaTodos(0); }
void TF_MultiCTe::b_InverterSelecaoClick(TObject*) { InverteSelecao(); }

namespace {

// The notes of the grid rows, in grid order.
QList<Variant> NotasDaGrade(TcxGridDBBandedTableView* v, TcxGridColumn* chave) {
    QList<Variant> r;
    TcxGridViewData* d = v->ViewData();
    for (int i = 0; i < d->RowCount(); ++i) {
        TcxGridRow row = d->Rows(i);
        // Group rows carry no note of their own and are skipped, so the list can be shorter than
        // RowCount.
        if (row->IsData()) r.append(row->Values(chave->Index()));
    }
    return r;
}

// Changes the current record only, so the caller must have moved to the right row first. Post ends
// in the update cache and does not reach the database.
void PoeSel(TQuery* q, int valor) {
    q->Edit();
    q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor);
    q->Post();
}

} // namespace

// Sets SEL on the grid's rows after a fresh reopen, which discards earlier ticks.
void TF_MultiCTe::MarcaTodos(int valor) {
    ReabreNotas();
    Q_NotasFiscais->First();
    // The keys are collected while the controls are still enabled, so the grid already shows the
    // reopened rows. Later moves and posts in the dataset cannot disturb this copy.
    QList<Variant> notas = NotasDaGrade(cxGridNotasFiscaisView, colID_NOTA_FISCAL);
    int n = int(notas.size());
    Q_NotasFiscais->DisableControls();
    // Enables the controls again on every way out, including an exception from Edit or Post;
    // otherwise the grid would stay frozen.
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{Q_NotasFiscais};
    // Asked only when marking more than 50 rows. With 120 notes, Yes marks the first 50 and No
    // marks all 120; unmarking covers all 120 without a question.
    if (n > 50 && valor == 1 &&
        MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                   MB_ICONQUESTION | MB_YESNO) == IDYES) {
        n = 50;
        // Clears ticks that came with the query, so they do not add to the 50 chosen below. Only
        // notes in situation "A" or "T" are reset; others keep the SEL they were loaded with.
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            const QString s = Q_NotasFiscais->FieldByName(QStringLiteral("SITUACAO"))->AsString();
            if (s == QLatin1String("A") || s == QLatin1String("T")) PoeSel(Q_NotasFiscais, 0);
        }
    }
    // Rows are found by key rather than by position, because the grid may be sorted differently
    // from the dataset. "First 50" therefore means the order the user sees.
    for (int i = 0; i < n; ++i)
        if (Q_NotasFiscais->Locate(QStringLiteral("ID_NOTA_FISCAL"), notas[i])) PoeSel(Q_NotasFiscais, valor);
    Q_NotasFiscais->First();
}

// Does not reopen the notes as MarcaTodos does, because it needs the ticks that are there now.
void TF_MultiCTe::InverteSelecao() {
    Q_NotasFiscais->DisableControls();
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{Q_NotasFiscais};
    Q_NotasFiscais->First();
    // The key list is built once, before the first pass, so each note is flipped a single time
    // even though Locate moves the dataset. A SEL of 1 becomes 0 and any other value becomes 1.
    for (const Variant& nota : NotasDaGrade(cxGridNotasFiscaisView, colID_NOTA_FISCAL))
        if (Q_NotasFiscais->Locate(QStringLiteral("ID_NOTA_FISCAL"), nota))
            PoeSel(Q_NotasFiscais, Q_NotasFiscais->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1 ? 0 : 1);
    Q_NotasFiscais->First();
}

// Counts in the grid's rows instead of walking the dataset, which leaves the current record where
// it is.
int TF_MultiCTe::QuantidadeSelecionada() {
    int n = 0;
    TcxGridViewData* d = cxGridNotasFiscaisView->ViewData();
    for (int i = 0; i < d->RowCount(); ++i) {
        TcxGridRow row = d->Rows(i);
        // Compared as text, so an empty value simply does not count as ticked.
        if (row->IsData() && VarToStr(row->Values(colSEL->Index())) == QLatin1String("1")) ++n;
    }
    return n;
}

// ----------------------------------------------------------------- the log
void TF_MultiCTe::exibirLog(const QString& texto, TColor cor) {
    // The attributes apply to text added afterwards, so they must be set before the lines are. Any
    // colour but black is also shown in bold.
    RichProgresso->SelAttributes()->SetColor(cor);
    RichProgresso->SelAttributes()->SetStyle(cor != clBlack ? TFontStyles() << fsBold : TFontStyles());
    // Each line is added separately: "a\nb" makes two entries, and an empty text still adds one
    // blank line.
    for (const QString& linha : texto.split(QLatin1Char('\n'))) RichProgresso->Lines()->Add(linha);
    // In the VCL, focusing a control that cannot take the focus raises an exception, hence both
    // tests.
    if (Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
    // Lets the log repaint during a long operation. It also dispatches waiting clicks, so a caller
    // should not assume that the form's state is unchanged after logging a line.
    Application->ProcessMessages();
}

namespace {

// The stored copy of a request: the header's token replaced, so the call
// log never holds the platform's credential.
QString SemToken(const QByteArray& requisicao) {
    // Keeps both tags and replaces what stands between them, so a header holding abc is stored
    // with ***. The pattern expects exactly this spelling of the opening tag and must change along
    // with the header built in CriaClienteSOAP.
    static const QRegularExpression token(QStringLiteral(R"((<Token xmlns="Token">)[^<]*(</Token>))"));
    QString texto = QString::fromUtf8(requisicao);
    texto.replace(token, QStringLiteral("\\1***\\2"));
    return texto;
}

// Turns an empty text into one space, for instance when no call has filled the buffers since
// FormCreate cleared them.
QString OuBranco(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; }

} // namespace

// Stores the outcome of the latest call, taking both messages from FXMLRequest and FXMLResponse.
// It must therefore run after the call it describes and before the next one. Ordinary failures are
// shown in the progress log and not passed on, so a logging problem does not stop the operation.
void TF_MultiCTe::GravaLogIntegracao(const QString& recurso, const QString& chave, int situacao,
                                     const QString& mensagem, const QString& identificador) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlRecurso));
        q.ParamByName(QStringLiteral("ID_INTEGRACAO_API"))
            .SetValue(Q_DadosAPI->Active() ? Q_DadosAPI->FieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE"))->Value()
                                           : Variant());
        q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(recurso);
        q.Open();
        // An unregistered resource leaves nothing to attach the entry to. The exception ends in
        // the handler below and appears as a red line.
        if (q.IsEmpty())
            throw Exception(QStringLiteral("Não foi possível gerar log do recurso:") + recurso +
                            QStringLiteral(". Verifique se está cadastrado no Console de Integração."));
        // Copied before Close, because the field's value goes away with the result set.
        const Variant idRecurso = q.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))->Value();
        q.Close();
        // Shared by the update and the insert, so both statements need the same parameter names.
        // It runs again after each SetText, since new SQL text rebuilds the parameter list.
        auto binds = [&](TQuery& s) {
            s.ParamByName(QStringLiteral("IDENTIFICADOR")).SetAsString(identificador);
            // Zero means success: "Integração Concluída" with RESOLVE_INTEGRACAO 0. Any other code
            // gives "Integração Pendente" with 1.
            s.ParamByName(QStringLiteral("SITUACAO"))
                .SetAsString(situacao == 0 ? QStringLiteral("Integração Concluída") : QStringLiteral("Integração Pendente"));
            s.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsMemo(OuBranco(QString::fromUtf8(FXMLResponse)));
            s.ParamByName(QStringLiteral("MENSAGEM_RETORNO")).SetAsMemo(mensagem);
            s.ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).SetAsInteger(situacao == 0 ? 0 : 1);
            // Only the stored copy is masked; FXMLRequest keeps the request as it was sent.
            s.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsMemo(OuBranco(SemToken(FXMLRequest)));
            s.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
            s.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetValue(idRecurso);
        };
        q.SQL().SetText(QString::fromUtf8(kSqlAtualizaLog));
        binds(q);
        q.ExecSQL();
        // No row updated means there is no entry yet, so one is inserted with the same values.
        if (q.RowsAffected() == 0) {
            q.SQL().SetText(QString::fromUtf8(kSqlInsereLog));
            binds(q);
            q.ExecSQL();
        }
    } catch (const EAbort&) {
        // An abort must still end the caller's work. This handler has to stand before the one for
        // Exception, from which EAbort derives.
        throw;
    } catch (const Exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro na Geração do Log. (\n") + e.Message() + QStringLiteral("\n)"), clRed);
    }
}

void TF_MultiCTe::GravaLogErroMultiCTE(double protocolo, const QString& mensagem) {
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function with three parameters.
    kaldo::GravaLogErroMultiCTE(protocolo, mensagem, TTabelaMultiCTe::Item);
}

// Files the error under the protocol of the note that is current at that moment, or under 0 when
// the notes are closed.
void TF_MultiCTe::NotificarErroMultiCTE(TObject*, const Exception& E) {
    GravaLogErroMultiCTE(Q_NotasFiscais->Active() ? Q_NotasFiscais->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO"))->AsFloat()
                                                  : 0,
                         E.Message());
}

void TF_MultiCTe::ReabreRomaneioMultiCTe() {
    Q_RomaneioMultiCTe->Close();
    Q_RomaneioMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    Q_RomaneioMultiCTe->Open();
}

// Asks the platform for the load's situation and stores it on the romaneio's platform row. An
// unsuccessful code, an empty answer or a missing row ends it quietly with the stored value
// untouched.
void TF_MultiCTe::AtualizaSituacaoCarga(double protocolo) {
    // A load without protocol is not at the platform: nothing to ask.
    if (protocolo <= 0) return;
    try {
        TSOAPNode p(QStringLiteral("protocolo"));
        p.Add(QStringLiteral("protocoloIntegracaoCarga"), Inteiro(protocolo)).Namespace = mc::NsCarga();
        // This call replaces FXMLRequest and FXMLResponse, so the log entry of the preceding
        // operation has to be written before this method runs.
        const mc::TRetorno r = Chama(mc::svCargas, QStringLiteral("BuscarSituacaoCarga"), {p});
        if (!mc::Sucesso(QStringLiteral("BuscarSituacaoCarga"), r.CodigoMensagem)) return;
        const QString situacao = mc::LeSituacaoCarga(r.Objeto);
        if (situacao.isEmpty()) return;
        // Reopened after the answer arrived, so the key used in the update comes from the row as
        // the database holds it now.
        ReabreRomaneioMultiCTe();
        if (Q_RomaneioMultiCTe->IsEmpty()) return;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlSituacaoCarga));
        q.ParamByName(QStringLiteral("SITUACAO_CARGA_MULTICTE")).SetAsString(situacao);
        q.ParamByName(QStringLiteral("OLD_ID_ROMANEIO_MULTICTE"))
            .SetValue(Q_RomaneioMultiCTe->FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE"))->Value());
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // The situation stays as it was; the operation's own log told the rest.
    }
}

// ---------------------------------------------------------------- the client
QString TF_MultiCTe::URLServico(int servico) {
    const QString base = Q_DadosAPI->Active() ? Q_DadosAPI->FieldByName(QStringLiteral("URL"))->AsString() : QString();
    // The int is cast unchecked, so callers must pass a TServico value.
    return mc::URLServico(base, mc::TServico(servico));
}

// Runs just before sending. The request is adjusted in place first and copied afterwards, so the
// kept text equals what goes out.
void TF_MultiCTe::httpRioBeforeExecute(const QString&, QByteArray& requisicao) {
    mc::AjustaRequisicao(requisicao);
    FXMLRequest = requisicao;
}

// Makes a fresh client for each call, so address and token follow the current row of Q_DadosAPI.
// With that query closed, the token is left empty.
std::unique_ptr<TSOAPClient> TF_MultiCTe::CriaClienteSOAP(int servico) {
    auto c = std::make_unique<TSOAPClient>();
    c->URL = URLServico(servico);
    c->Namespace = QString::fromLatin1(mc::kServiceNS);
    c->Version = TSOAPVersion::Soap12;
    c->Style = TSOAPStyle::Document;
    TSOAPNode credenciais(QStringLiteral("Token"),
                          Q_DadosAPI->Active()
                              ? TokenIntegracao(Q_DadosAPI->FieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE"))->AsFloat())
                              : QString());
    c->Headers = {credenciais};
    // The callback captures the form, so the client must not outlive it; Chama keeps the client
    // local for this reason.
    c->OnBeforeExecute = [this](const QString& op, QByteArray& req) { httpRioBeforeExecute(op, req); };
    return c;
}

// The single path for remote calls: builds the client, sends the operation and turns the body into
// a TRetorno. A result code is not judged here; that is left to the caller.
mc::TRetorno TF_MultiCTe::Chama(int servico, const QString& operacao, const QList<TSOAPNode>& partes) {
    std::unique_ptr<TSOAPClient> cliente = CriaClienteSOAP(servico);
    cliente->Action = QString::fromLatin1(mc::kServiceNS) + mc::Contrato(mc::TServico(servico)) + QLatin1Char('/') +
                      operacao;
    // Cleared first so that a call that fails early cannot leave the previous answer to be logged
    // as its own.
    FXMLResponse.clear();
    TSOAPNode corpo;
    try {
        corpo = cliente->Call(operacao, partes);
    } catch (...) {
        // Saved before rethrowing because the client is destroyed as the exception leaves this
        // method, and the answer with it.
        FXMLResponse = cliente->LastResponse();
        throw;
    }
    // Stored before the answer is interpreted, so the raw text is still there for the log if
    // LeRetorno throws.
    FXMLResponse = cliente->LastResponse();
    return mc::LeRetorno(corpo, operacao);
}

// Does not return: code 5 with "x" raises "Código Retorno: 5 Mensagem: x", so statements after a
// call to it are not reached.
void TF_MultiCTe::FalhaRetorno(int codigo, const QString& mensagem) {
    throw Exception(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") +
                    mensagem);
}

// Reads the protocol afresh from the database. A romaneio without a platform row gives 0, which
// AtualizaSituacaoCarga treats as not yet sent.
double TF_MultiCTe::ProtocoloCarga() {
    ReabreRomaneioMultiCTe();
    return Q_RomaneioMultiCTe->IsEmpty() ? 0
                                         : Q_RomaneioMultiCTe->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO"))->AsFloat();
}

// Loads the platform item of one order within this romaneio. The result is left in Q_ItemMultiCTe
// and may be empty, so callers should test that before reading fields.
void TF_MultiCTe::ReabreItem(double pedido) {
    Q_ItemMultiCTe->Close();
    Q_ItemMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    Q_ItemMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_ItemMultiCTe->Open();
}

} // namespace kaldo
