/*
 * Pays the title rows of the settlement screen with cheques and records the result in the
 * database. The work rows and the cheque list are datasets owned by F_Recebimento_Titulo. This
 * form shows them in two grids, sends edits to two detail dialogs and remembers in cheques_salvos
 * which cheques were saved here. FormShow opens a transaction and loads the total and the default
 * account, and the button handlers then change rows inside it. B_OKClick compares the two totals,
 * inserts the receipts and their cheque links, commits and refreshes the settlement screen.
 * B_CancelaClick rolls back and empties what was entered, unless gravado says the commit has
 * already happened.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

using namespace controles_liquidacao;

namespace {

// Summed by the server from the work table, not from the grid's dataset, so Q_Total has to be
// closed and reopened after a work row changes.
constexpr const char* kTotal = "SELECT SUM(VALOR_LIQUIDO) TOTAL FROM KALDO_FIN.WORK_RECEBIMENTO";
constexpr const char* kSequence = "select nextval('kaldo_fin.sq_recebimento_titulo_cheque') sequence";
// Opening this query consumes a sequence value, which is why B_OKClick closes and reopens it for
// each receipt it inserts.
constexpr const char* kTipoBaixa = R"(SELECT cc.numero_conta,
       t.permite_alterar_conta
  FROM kaldo_fin.tipo_baixa t
  LEFT JOIN kaldo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.codigo_tipo_baixa = CAST(:tipo_baixa AS numeric))";
// The stand-in's accounts name their agency by bank and agency code.
constexpr const char* kConta = R"(select C.sequencial_conta_corrente,
       C.numero_conta,
       C.nome nome_conta,
       B.codigo_banco,
       B.nome nome_banco,
       A.codigo_agencia,
       A.nome nome_agencia
from kaldo_fin.conta_corrente C,
     kaldo_fin.agencia A,
     kaldo_fin.banco B
where C.numero_conta = :conta
  and A.codigo_banco = C.codigo_banco and A.codigo_agencia = C.codigo_agencia
  and B.codigo_banco = A.codigo_banco
  and C.Ativa = 'S' )";
// The account number comes first because b_contaClick asks the search dialog for result field 1.
// The text stops inside the WHERE clause so that CondicaoConta and an ORDER BY can be appended.
// ESCAPE '' switches off the escape character, so a backslash typed in the search is matched
// literally.
constexpr const char* kPesquisaConta = R"(SELECT C.numero_conta "Conta", C.nome "Nome", A.nome "Agência", B.nome "Banco"
  FROM kaldo_fin.conta_corrente C
  JOIN kaldo_fin.agencia A ON A.codigo_banco = C.codigo_banco AND A.codigo_agencia = C.codigo_agencia
  JOIN kaldo_fin.banco B ON B.codigo_banco = A.codigo_banco
 WHERE C.Ativa = 'S'
   AND upper(C.nome) like :WordSearch ESCAPE '' )";
// Accepts accounts of the local company itself and accounts of a company that lists the local one
// as its branch in filial. The codigo_empresa parameter exists only when this fragment is
// appended, so callers look it up with FindParam instead of ParamByName.
constexpr const char* kContaEmpresa = R"(
  AND (C.codigo_empresa = CAST(:codigo_empresa AS numeric)
       OR C.codigo_empresa IN (SELECT e.codigo_empresa FROM kaldo_fis.filial e
                                WHERE e.codigo_empresa_filial = CAST(:codigo_empresa AS numeric))))";
// Leaves the decision to a database function, which must return 1 for the pair of settlement type
// and account. It relies on the alias c, so a query that takes this fragment must name
// conta_corrente that way.
constexpr const char* kContaPermitida =
    "\n  AND kaldo_fin_pkg_tipo_baixa.permissao_conta_corrente(CAST(:tipo_baixa AS numeric), c.sequencial_conta_corrente) = 1";
// The date loses its time of day, while the user and the creation time come from the database
// session, not from the workstation.
constexpr const char* kInsereRecebimento = R"(INSERT INTO KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE
  (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,
   ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO,
   DATA_CRIACAO)
VALUES
  (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,
   :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, date_trunc('day', CAST(:DATA AS timestamp)),
   :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, upper(session_user), LOCALTIMESTAMP(0)))";
// The link takes its own key from a second sequence inside the statement, so the caller supplies
// just the two ends of the link.
constexpr const char* kInsereLink = R"(INSERT INTO KALDO_FIN.LINK_RECEBIMENTO_CHEQUE
  (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)
VALUES
  (nextval('kaldo_fin.sq_link_recebimento_cheque'), :ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_CHEQUE_PRE))";

// Returns a closed query that the caller owns. The caller still has to fill the parameters before
// opening or executing it.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Titles are decoded as UTF-8 because they carry accents; field names are plain ASCII, so Latin-1
// is enough for them. Columns appear in the order of the list.
void Colunas(TDBGrid* g, std::initializer_list<std::tuple<const char*, const char*, int>> cs) {
    for (const auto& [campo, titulo, largura] : cs) {
        TColumn* col = g->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(campo));
        col->Title()->SetCaption(QString::fromUtf8(titulo));
        col->SetWidth(largura);
    }
}

// Reads a numeric flag, with null counting as no: null and 0 give false, 1 gives true.
bool Sim(const Variant& v) { return !VarIsNull(v) && v.toDouble() != 0; }

// Both accessors go through F_Recebimento_Titulo on each call without testing it, so the
// settlement screen must exist for as long as this form is used.
TQuery* Trabalho() { return F_Recebimento_Titulo->Q_Recebimento_Titulo; }
TQuery* Cheques() { return F_Recebimento_Titulo->Q_Cheque_Pre; }

// A closed dataset counts as zero rows, so callers need no separate test for Active.
int Linhas(TDataSet* d) { return d->Active() && !d->IsEmpty() ? d->RecordCount() : 0; }

} // namespace

// Builds the controls in code and binds both grids to the settlement screen's data sources, so
// that screen has to be created first. The two detail dialogs are created at the end with this
// form as their owner.
TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetBorderIcons(0);
    // With key preview the form receives keys before the focused control, which FormKeyDown needs
    // in order to swallow F4.
    SetKeyPreview(true);
    SetClientWidth(640);
    SetClientHeight(500);

    Q_Total = Make<TQuery>(this, QStringLiteral("Q_Total"));
    Q_Total->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Total->SQL().SetText(QString::fromLatin1(kTotal));
    Q_Sequence = Make<TQuery>(this, QStringLiteral("Q_Sequence"));
    Q_Sequence->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Sequence->SQL().SetText(QString::fromLatin1(kSequence));

    // The controls placed below take their vertical position from y, so changing it shifts the
    // whole layout together.
    const int y = 36;
    Rotulo(this, this, "Label1", "Títulos", {8, y, 80, 13});
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {8, y + 16, 530, 130});
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
    Colunas(DBGrid1, {{"CODIGO_ESPECIE", "Espécie", 55}, {"NUMERO_TITULO", "Título", 95}, {"VALOR_BRUTO", "Valor", 85},
                      {"ACRESCIMOS", "Acréscimos", 85}, {"DESCONTOS", "Descontos", 85}, {"VALOR_LIQUIDO", "Líquido", 85}});
    b_modifica = Botao(this, this, "b_modifica", "Modifica", {546, y + 16, 86, 25});
    b_exclui = Botao(this, this, "b_exclui", "Exclui", {546, y + 46, 86, 25});
    Rotulo(this, this, "Label2", "Total", {400, y + 152, 40, 13});
    lbTotal = Rotulo(this, this, "lbTotal", "0,00", {440, y + 152, 98, 13});
    lbTotal->SetAlignment(taRightJustify);

    Rotulo(this, this, "Label3", "Conta", {8, y + 172, 60, 13});
    Edit3 = Make<TEdit>(this, this, QStringLiteral("Edit3"), {8, y + 188, 90, 21});
    b_conta = Botao(this, this, "b_conta", "...", {100, y + 188, 21, 21});
    Rotulo(this, this, "Label4", "Banco", {130, y + 172, 60, 13});
    Label6 = Rotulo(this, this, "Label6", "", {130, y + 192, 36, 13});
    Label22 = Rotulo(this, this, "Label22", "", {168, y + 192, 180, 13});
    Rotulo(this, this, "Label5", "Agência", {356, y + 172, 60, 13});
    Label16 = Rotulo(this, this, "Label16", "", {356, y + 192, 40, 13});
    Label11 = Rotulo(this, this, "Label11", "", {398, y + 192, 234, 13});
    Label12 = Rotulo(this, this, "Label12", "", {130, y + 210, 300, 13});

    Rotulo(this, this, "Label7", "Cheques", {8, y + 232, 80, 13});
    DBGrid2 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid2"), {8, y + 248, 530, 180});
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(F_Recebimento_Titulo->DS_Cheque_Pre);
    Colunas(DBGrid2, {{"CODIGO_BANCO", "Banco", 50}, {"CODIGO_AGENCIA", "Agência", 60}, {"NUMERO_CONTA", "Conta", 75},
                      {"NUMERO_CHEQUE", "Cheque", 70}, {"CLIENTE", "Sacado", 170}, {"VALOR", "Valor", 85}});
    SpeedButton1 = BotaoRapido(this, this, "SpeedButton1", "Adiciona", {546, y + 248, 86, 25});
    SpeedButton2 = BotaoRapido(this, this, "SpeedButton2", "Modifica", {546, y + 278, 86, 25});
    SpeedButton3 = BotaoRapido(this, this, "SpeedButton3", "Exclui", {546, y + 308, 86, 25});
    Rotulo(this, this, "Label8", "Total Cheques", {360, y + 434, 80, 13});
    lbTotalCheque = Rotulo(this, this, "lbTotalCheque", "0,00", {440, y + 434, 98, 13});
    lbTotalCheque->SetAlignment(taRightJustify);

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Modifica1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Modifica1"), QStringLiteral("Modifica"), VK_RETURN);
    Exclui1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    DBGrid1->SetPopupMenu(PopupMenu1);
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Adiciona2 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), VK_INSERT);
    Modifica2 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Modifica2"), QStringLiteral("Modifica"), VK_RETURN);
    Exclui2 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    DBGrid2->SetPopupMenu(PopupMenu2);

    // A menu item has its own shortcut and does not follow the enabled state of the matching
    // button. This wrapper tests the button when the item fires, so Insert or Ctrl+Delete does
    // nothing while that button is off. The event is captured by value, so the button's handler
    // must already be assigned when the wrapper is made.
    auto seHabilitado = [](TControl* c, TNotifyEvent e) {
        return [c, e](TObject* s) {
            if (c->Enabled()) e(s);
        };
    };
    // Button handlers are assigned before the menu items and the grid double clicks, because those
    // copy the current value of OnClick. Assigned the other way round, they would copy an empty
    // event.
    SpeedButton1->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::SpeedButton3Click);
    b_modifica->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::b_modificaClick);
    b_exclui->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::b_excluiClick);
    b_conta->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::b_contaClick);
    Adiciona2->OnClick = seHabilitado(SpeedButton1, SpeedButton1->OnClick);
    Modifica2->OnClick = SpeedButton2->OnClick;
    Exclui2->OnClick = seHabilitado(SpeedButton3, SpeedButton3->OnClick);
    Modifica1->OnClick = b_modifica->OnClick;
    Exclui1->OnClick = seHabilitado(b_exclui, b_exclui->OnClick);
    DBGrid1->OnDblClick = b_modifica->OnClick;
    DBGrid2->OnDblClick = SpeedButton2->OnClick;
    Edit3->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque::Edit3Exit);
    Edit3->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3 && b_conta->Enabled()) b_conta->Click();
    };
    B_OK->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque::B_CancelaClick);
    OnShow = Method(this, &TF_Recebimento_Titulo_Cheque::FormShow);
    OnKeyDown = Method(this, &TF_Recebimento_Titulo_Cheque::FormKeyDown);

    // The two dialogs live as long as this screen.
    F_Recebimento_Titulo_Banco_Detalhe = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Cheque_Detalhe = CreateForm<TF_Recebimento_Titulo_Cheque_Detalhe>(this);
    // Each cheque the detail saves is one of this screen's.
    F_Recebimento_Titulo_Cheque_Detalhe->OnCommit = [this](bool excluindo) {
        // Takes the key from the row the cheque list stands on at the time of the call. Deletions
        // are skipped here because SpeedButton3Click works out afterwards which keys remain.
        TDataSet* c = Cheques();
        if (!excluindo && c->Active() && !c->IsEmpty()) cheques_salvos.insert(F(c, "SEQUENCIAL_CHEQUE_PRE")->AsFloat());
    };
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
    // The global is cleared only if it still points at this instance, so destroying an older form
    // does not wipe the pointer to a newer one.
    if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

// Can be called repeatedly: a transaction already open is kept, not nested. Handlers call it
// before they change data, so that B_OKClick can commit the work together and B_CancelaClick can
// roll it back.
void TF_Recebimento_Titulo_Cheque::Transacao() {
    TDatabase* db = Q_Total->Database();
    if (!db->InTransaction()) db->StartTransaction();
}

// Tests the row under the cursor, so a caller must first move the list to the cheque it means. A
// closed or empty list gives false.
bool TF_Recebimento_Titulo_Cheque::ChequeDaTela() {
    TDataSet* c = Cheques();
    return c->Active() && !c->IsEmpty() && cheques_salvos.count(F(c, "SEQUENCIAL_CHEQUE_PRE")->AsFloat()) > 0;
}

// Prepares the screen each time it is shown. An operacao_cheque other than "N" turns off adding
// and deleting but leaves the modify buttons available.
void TF_Recebimento_Titulo_Cheque::FormShow(TObject*) {
    gravado = false;
    // 1.1
    const bool novo = operacao_cheque == u"N";
    SpeedButton1->SetEnabled(novo);
    SpeedButton3->SetEnabled(novo);
    b_exclui->SetEnabled(novo);
    // 1.2
    Transacao();
    Q_Total->Close();
    Q_Total->Open();
    lbTotal->SetCaption(FormatFloat(QStringLiteral(",0.00"), Q_Total->Fields()[0]->AsFloat()));
    Trabalho()->EnableControls();
    Cheques()->EnableControls();
    AtualizaTotalCheque();
    // 1.3
    auto q = Consulta(QString::fromUtf8(kTipoBaixa));
    // This is the Edit3 of the settlement screen, which holds the settlement type; the Edit3 of
    // this form holds the account number. Blank or non-numeric text becomes 0.
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    q->Open();
    // The account is left-joined to the settlement type, so a type without an account still yields
    // a row and leaves the box blank.
    Edit3->SetText(q->IsEmpty() ? QString() : F(q.get(), "NUMERO_CONTA")->AsString());
    if (!ConfereConta(true)) return;
    // 1.4
    const bool altera = !q->IsEmpty() && Sim(F(q.get(), "PERMITE_ALTERAR_CONTA")->Value());
    Edit3->SetReadOnly(!altera);
    Edit3->SetColor(altera ? clWindow : clBtnFace);
    b_conta->SetEnabled(altera);
}

void TF_Recebimento_Titulo_Cheque::FormKeyDown(TObject*, Word& Key, TShiftState) {
    // The window closes only through OK or Cancel.
    if (Key == VK_F4) Key = 0;
}

// Used by both the typed check and the search window, so the same conditions decide what can be
// typed and what can be picked. The fragments begin with AND and refer to the alias C, so they fit
// only after an existing WHERE clause on conta_corrente.
QString TF_Recebimento_Titulo_Cheque::CondicaoConta() const {
    QString c;
    if (Sim(BuscaConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")))) c += QString::fromUtf8(kContaEmpresa);
    return c + QString::fromUtf8(kContaPermitida);
}

// Looks the typed number up among active accounts that meet CondicaoConta. Success stores the
// account key and fills the bank, agency and name captions; failure sets the key to 0. FormShow
// calls it silently because the user has not typed anything yet.
bool TF_Recebimento_Titulo_Cheque::ConfereConta(bool silencioso) {
    // 2.
    auto q = Consulta(QString::fromUtf8(kConta) + CondicaoConta());
    q->ParamByName(QStringLiteral("conta")).SetAsString(Edit3->Text().trimmed());
    if (TParam* e = q->Params().FindParam(QStringLiteral("codigo_empresa"))) e->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    q->Open();
    if (q->IsEmpty()) {
        seq_conta = 0;
        if (!silencioso) {
            MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, TMsgDlgButtons() << mbOK);
            if (Edit3->CanFocus()) Edit3->SetFocus();
        }
        return false;
    }
    seq_conta = F(q.get(), "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    Label12->SetCaption(F(q.get(), "NOME_CONTA")->AsString());
    Label6->SetCaption(F(q.get(), "CODIGO_BANCO")->AsString());
    Label16->SetCaption(F(q.get(), "CODIGO_AGENCIA")->AsString());
    Label22->SetCaption(F(q.get(), "NOME_BANCO")->AsString());
    Label11->SetCaption(F(q.get(), "NOME_AGENCIA")->AsString());
    return true;
}

// Abort raises a silent exception after ConfereConta has shown its message, so whatever called
// this handler stops there too.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(TObject*) {
    if (!ConfereConta(false)) Abort();
}

// Borrows the shared search dialog, so its query text, result field and search mode are all set
// again on each use. A null result means nothing was chosen and leaves the current account alone.
void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaConta) + CondicaoConta() + QStringLiteral("\n ORDER BY C.nome"));
    if (TParam* e = q->Params().FindParam(QStringLiteral("codigo_empresa"))) e->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    Edit3->SetText(v.toString());
    // Setting the text in code does not fire OnExit, so the check is called directly to load the
    // captions for the chosen account.
    Edit3Exit(Edit3);
}

// Allows several cheques for one title, or one cheque for several titles, but not several of both.
// With 1 title and 3 cheques adding stays on; with 3 titles and no cheque it is on, and the first
// cheque turns it off.
void TF_Recebimento_Titulo_Cheque::RegraAdiciona() {
    SpeedButton1->SetEnabled(!(Linhas(Trabalho()) >= 2 && ChequesDaTela() >= 1));
}

// Walks the shared list and puts the cursor back through a bookmark, because the grid and the
// detail dialog work on the current row.
int TF_Recebimento_Titulo_Cheque::ChequesDaTela() {
    TQuery* c = Cheques();
    if (!c->Active() || c->IsEmpty()) return 0;
    int n = 0;
    const TBookmark atual = c->GetBookmark();
    for (c->First(); !c->Eof(); c->Next())
        if (ChequeDaTela()) ++n;
    c->GotoBookmark(atual);
    return n;
}

// Adds up the cheques saved here and ignores others in the list. With cheques of 100 and 50 saved
// here and one of 70 from elsewhere, the result is 150.
double TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() {
    TQuery* c = Cheques();
    double total = 0;
    if (!c->Active() || c->IsEmpty()) return 0;
    const TBookmark atual = c->GetBookmark();
    for (c->First(); !c->Eof(); c->Next())
        if (ChequeDaTela()) total += F(c, "VALOR")->AsFloat();
    c->GotoBookmark(atual);
    return total;
}

void TF_Recebimento_Titulo_Cheque::AtualizaTotalCheque() {
    lbTotalCheque->SetCaption(FormatFloat(QStringLiteral(",0.00"), Valor_Total_Cheque()));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject*) {
    Transacao();
    // FormShowDetalhe reads operacao and mostra_valor while the dialog opens, so both are set
    // before NovoRegistro. "N" requests the defaults for a new cheque, and the full net total is
    // proposed only when no cheque of this screen exists yet.
    operacao = QStringLiteral("N");
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = ChequesDaTela() == 0;
    // A local guard, so the button rule and the total are refreshed even when the dialog ends with
    // an exception, as it does when FormShowDetalhe aborts. Its destructor swallows errors because
    // one escaping during unwinding would terminate the program.
    struct Depois {
        TF_Recebimento_Titulo_Cheque* f;
        ~Depois() {
            try {
                f->RegraAdiciona();
                f->AtualizaTotalCheque();
            } catch (...) {
            }
        }
    } depois{this};
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(Cheques());
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject*) {
    if (!Cheques()->Active() || Cheques()->IsEmpty()) return;
    Transacao();
    // Any value other than "N" keeps FormShowDetalhe from overwriting the cheque's client,
    // commitment and amount with defaults.
    operacao = QStringLiteral("A");
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->SetEnabled(operacao_cheque == u"N");
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(Cheques());
    AtualizaTotalCheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject*) {
    if (!Cheques()->Active() || Cheques()->IsEmpty()) return;
    Transacao();
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(Cheques());
    // The keys that left the list.
    std::set<double> ficam;
    // Reads back which saved keys are still listed instead of assuming that the deletion took
    // place. With saved keys 10 and 11 and a list now holding 7 and 11, only 11 is kept: 10 is
    // gone and 7 was not saved here.
    TQuery* c = Cheques();
    const TBookmark atual = c->GetBookmark();
    for (c->First(); !c->Eof(); c->Next()) {
        const double k = F(c, "SEQUENCIAL_CHEQUE_PRE")->AsFloat();
        if (cheques_salvos.count(k)) ficam.insert(k);
    }
    c->GotoBookmark(atual);
    cheques_salvos = ficam;
    RegraAdiciona();
    AtualizaTotalCheque();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject*) {
    if (!Trabalho()->Active() || Trabalho()->IsEmpty()) return;
    Transacao();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Trabalho());
    Q_Total->Close();
    Q_Total->Open();
    lbTotal->SetCaption(FormatFloat(QStringLiteral(",0.00"), Q_Total->Fields()[0]->AsFloat()));
}

// The add rule is applied again because removing a title can lift it: going from two titles to
// one, with a cheque present, turns "Adiciona" back on.
void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject*) {
    if (!Trabalho()->Active() || Trabalho()->IsEmpty()) return;
    Transacao();
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(Trabalho());
    Q_Total->Close();
    Q_Total->Open();
    lbTotal->SetCaption(FormatFloat(QStringLiteral(",0.00"), Q_Total->Fields()[0]->AsFloat()));
    RegraAdiciona();
}

// Runs in a fixed order: compare totals, write, commit, set gravado, refresh, close. A failure
// before the commit leaves the form open with gravado still false.
void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject* Sender) {
    if (gravado) {
        TFilter::B_OKClick(Sender);
        return;
    }
    // 3.1 The comparison is on the two-decimal texts.
    TQuery* w = Trabalho();
    // Summed from the rows in the grid's dataset, not read from Q_Total.
    double s1 = 0;
    if (w->Active() && !w->IsEmpty()) {
        const TBookmark atual = w->GetBookmark();
        for (w->First(); !w->Eof(); w->Next()) s1 += F(w, "VALOR_LIQUIDO")->AsFloat();
        w->GotoBookmark(atual);
    }
    const double s2 = Valor_Total_Cheque();
    // Sums of doubles can differ in their last bits, as 0.1 + 0.2 and 0.3 do, yet both become the
    // same two-decimal text. A difference that survives the rounding stops the settlement before
    // anything is inserted.
    if (FormatFloat(QStringLiteral(",##0.00"), s1) != FormatFloat(QStringLiteral(",##0.00"), s2)) {
        MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\nProcessamento Cancelado."),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 3.2
    Transacao();
    TDatabase* db = Q_Total->Database();
    // 3.3
    if (operacao_cheque == u"N") {
        try {
            w->CommitUpdates();
            auto ins = Consulta(QString::fromUtf8(kInsereRecebimento));
            auto link = Consulta(QString::fromUtf8(kInsereLink));
            TQuery* c = Cheques();
            // Inserts one receipt per title and links it to each cheque saved here. Two titles
            // paid by one cheque give 2 receipts and 2 links; one title paid by three cheques
            // gives 1 receipt and 3 links.
            for (w->First(); !w->Eof(); w->Next()) {
                Q_Sequence->Close();
                Q_Sequence->Open();
                const double chave = Q_Sequence->Fields()[0]->AsFloat();
                ins->ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).SetAsFloat(chave);
                // Parameter names equal the work row's field names, so one list serves both sides.
                // A new column has to be added to this list and to kInsereRecebimento.
                for (const char* n : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                                      "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
                                      "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
                    ins->ParamByName(QString::fromLatin1(n)).SetValue(F(w, n)->Value());
                ins->ExecSQL();
                for (c->First(); !c->Eof(); c->Next()) {
                    if (!ChequeDaTela()) continue;
                    link->ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).SetAsFloat(chave);
                    link->ParamByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).SetAsFloat(F(c, "SEQUENCIAL_CHEQUE_PRE")->AsFloat());
                    link->ExecSQL();
                }
            }
        } catch (...) {
            // Receipts and links stand or fall together: a failing insert rolls back those already
            // made, and the exception then goes on to the caller.
            if (db->InTransaction()) db->Rollback();
            throw;
        }
    }
    // 3.4
    if (db->InTransaction()) db->Commit();
    gravado = true;
    // The rows are committed: a refresh that stops (an empty period) must not
    // leave the screen open for a second OK, which would settle the titles again.
    try {
        F_Recebimento_Titulo->b_executa->Click();
    } catch (...) {
        // The form closes even though the refresh failed, and the exception is passed on
        // afterwards so that its message is not lost.
        TFilter::B_OKClick(Sender);
        throw;
    }
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject* Sender) {
    // 4. Never after the settlement was written: its cheques are linked.
    if (gravado) {
        TFilter::B_CancelaClick(Sender);
        return;
    }
    TFilter::B_CancelaClick(Sender);
    TDatabase* db = Q_Total->Database();
    // The rollback comes before Cancelar_Operacao. In the opposite order it would undo the cheque
    // deletions that method applies.
    if (db->InTransaction()) db->Rollback();
    Cancelar_Operacao();
}

// Removes all work rows but only those cheques whose keys are in cheques_salvos. The set is
// cleared last, because ChequeDaTela needs it during the loop and because a failed attempt must
// keep the keys.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao() {
    TQuery* w = Trabalho();
    if (w->Active())
        while (!w->IsEmpty()) w->Delete();
    TQuery* c = Cheques();
    if (!c->Active()) return;
    try {
        c->First();
        // Delete already leaves the cursor on the following row, so Next is called only for a
        // cheque that is kept; calling it after a deletion would skip a row.
        while (!c->Eof()) {
            if (ChequeDaTela()) c->Delete();
            else c->Next();
        }
        c->ApplyUpdates();
        c->CommitUpdates();
    } catch (...) {
        // Drops the pending deletions, so the list shows the cheques again if the database refuses
        // to remove them.
        c->CancelUpdates();
        throw;
    }
    cheques_salvos.clear();
}

} // namespace kaldo
