/*
 * Runs the bank dialog that settles receivable titles: it writes one bank movement for their net
 * total and, for a new movement, one settlement row per row of the session's work table. The
 * titles come from the dataset of the settlement screen, F_Recebimento_Titulo, which must exist
 * from show to close. FormShow presets account and history from the settlement type, and the exit
 * handlers turn typed codes into ids, labels and edit rights. B_OKClick repeats the account and
 * document checks, enters a transaction, locks and rechecks the titles of a new settlement, then
 * posts. The flag transacao_propria records whether that transaction was started here or by a
 * caller.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// The constructor does not set this pointer; the destructor clears it.
TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

using namespace controles_liquidacao;

namespace {

// Each column here is bound by name to a parameter of kInsereRecebimento, so a column added,
// renamed or removed must change in both texts.
constexpr const char* kWorkRecebimento = R"(SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,
       CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,
       CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2
  FROM KALDO_FIN.WORK_RECEBIMENTO)";

// The LEFT JOIN keeps the row of a settlement type that has no account: NUMERO_CONTA is then null
// and the dialog opens with an empty account field instead of losing the type's permissions.
constexpr const char* kTipoBaixa = R"(SELECT cc.numero_conta,
       t.permite_alterar_conta,
       t.codigo_historico_bancario,
       t.permite_alterar_historico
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
// Ends inside the WHERE clause so that CondicaoConta can append its AND conditions; the caller
// adds the ORDER BY after them. "Conta" must stay the first column, because the search returns
// column 1.
constexpr const char* kPesquisaConta = R"(SELECT C.numero_conta "Conta", C.nome "Nome", A.nome "Agência"
  FROM kaldo_fin.conta_corrente C
  JOIN kaldo_fin.agencia A ON A.codigo_banco = C.codigo_banco AND A.codigo_agencia = C.codigo_agencia
 WHERE C.Ativa = 'S'
   AND upper(C.nome) like :WordSearch ESCAPE '' )";
// The company of the settlement or a company that has it as branch.
constexpr const char* kContaEmpresa = R"(
  AND (C.codigo_empresa = CAST(:codigo_empresa AS numeric)
       OR C.codigo_empresa IN (SELECT e.codigo_empresa FROM kaldo_fis.filial e
                                WHERE e.codigo_empresa_filial = CAST(:codigo_empresa AS numeric))))";
// Refers to the account table by the alias c, so a query that takes this condition must use that
// alias and bind :tipo_baixa.
constexpr const char* kContaPermitida =
    "\n  AND kaldo_fin_pkg_tipo_baixa.permissao_conta_corrente(CAST(:tipo_baixa AS numeric), c.sequencial_conta_corrente) = 1";

// Historico reads these three columns by position (0 description, 1 kind, 2 permission), so their
// order matters.
constexpr const char* kHistorico = R"(select descricao, codigo_especie_movimento, permite_alterar_especie
  from kaldo_fin.historico_bancario
 where codigo_historico_bancario = CAST(:codigo_historico AS numeric) )";
// The code is the second column, and b_historicoClick asks for result field 2; swapping the
// columns would put the description into the code field.
constexpr const char* kPesquisaHistorico = R"(SELECT Descricao "Descrição", Codigo_Historico_Bancario "Código"
  FROM kaldo_fin.historico_bancario
 WHERE upper(descricao) like :wordsearch ESCAPE ''
 ORDER BY Descricao)";
// Has no :wordsearch parameter, which is why b_especieClick turns WordSearch off before opening
// the search.
constexpr const char* kPesquisaEspecie = R"(SELECT Codigo_Especie_Movimento "Espécie", tipo "Tipo"
  FROM kaldo_fin.especie_movimento
 WHERE tipo = 'C'
 ORDER BY Codigo_Especie_Movimento)";
// Only the existence of a row counts, hence the constant column and LIMIT 1. The same document
// number may recur under another account or another kind.
constexpr const char* kDocumento = R"(SELECT 1 FROM kaldo_fin.movimento_bancario
 WHERE sequencial_conta_corrente = CAST(:conta AS numeric)
   AND documento = :documento
   AND codigo_especie_movimento = :especie
 LIMIT 1)";
// The session's work table is the stand-in's view; PostgreSQL names no table in SET.
constexpr const char* kMarcaTrabalho = R"(UPDATE kaldo_fin.work_recebimento
SET sequencial_movimento_bancario = :movimento,
    data = date_trunc('day', CAST(:data AS timestamp)))";
// The first fourteen values come from the work row; user and creation time are taken from the
// database session, so they do not depend on the workstation's clock.
constexpr const char* kInsereRecebimento = R"(INSERT INTO KALDO_FIN.RECEBIMENTO_TITULO
  (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,
   ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO,
   DATA_CRIACAO)
VALUES
  (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,
   :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,
   :CONTA_DESCONTO2, upper(session_user), LOCALTIMESTAMP(0)))";

// The titles of this session's work rows, locked in key order.
constexpr const char* kTravaTitulos = R"(SELECT T.SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT W.SEQUENCIAL_TITULO_RECEBER FROM KALDO_FIN.WORK_RECEBIMENTO W)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
   FOR UPDATE OF T)";
// The first work row whose title no longer has its gross amount open (what
// every settlement row of the title took, as the settlement trigger counts it).
constexpr const char* kTituloJaBaixado = R"(SELECT T.NUMERO_TITULO
  FROM KALDO_FIN.WORK_RECEBIMENTO W
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER
 WHERE COALESCE(W.VALOR_BRUTO, 0) > COALESCE(T.VALOR, 0) - COALESCE(T.ABATIMENTO, 0) + 0.005 -
       (SELECT COALESCE(sum(R.VALOR_BRUTO), 0) FROM (
          SELECT VALOR_BRUTO FROM KALDO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
          UNION ALL
          SELECT VALOR_BRUTO FROM KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
          UNION ALL
          SELECT VALOR_BRUTO FROM KALDO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) R)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
 LIMIT 1)";

// Returns a query that is not open yet: the caller binds the parameters, then calls Open or
// ExecSQL. The query is destroyed with the returned pointer, so fields taken from it must not
// outlive it.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// The owner (dono) governs the button's lifetime and the parent (pai) where it is drawn; this
// screen passes itself as both.
TButton* Reticencias(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* x = Make<TButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QStringLiteral("..."));
    return x;
}

// White and editable, or greyed and read-only.
void Editavel(TEdit* e, bool sim) {
    // Read-only is not the same as disabled: the field can still take the focus and fire OnExit,
    // and SetEnabled is handled separately in FormShow.
    e->SetReadOnly(!sim);
    e->SetColor(sim ? clWindow : clBtnFace);
}

// Reads a permission or setting as a number: null and 0 mean no, any other number means yes. A
// missing setting therefore counts as switched off.
bool Sim(const Variant& v) { return !VarIsNull(v) && v.toDouble() != 0; }

// In the VCL, SetFocus raises an exception on a hidden or disabled control. The check matters
// because the validations also run from OK, when the field may be disabled.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

} // namespace

// Builds the controls in code and then wires the handlers. Values that depend on the settlement
// under way are left to FormShow, since they can differ at each opening.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    SetCaption(QStringLiteral("Recebimento Título"));
    SetClientWidth(640);
    SetClientHeight(430);

    Q_Work_Recebimento = Make<TQuery>(this, QStringLiteral("Q_Work_Recebimento"));
    Q_Work_Recebimento->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Work_Recebimento->SQL().SetText(QString::fromUtf8(kWorkRecebimento));

    // Tops below are offsets from y, so changing it moves the whole block. With y = 40 the grid
    // ends at 40 + 168 + 180 = 388 and the buttons at 40 + 356 + 25 = 421, inside the client
    // height of 430.
    const int y = 40;
    Rotulo(this, this, "Label1", "Conta", {8, y, 60, 13});
    Edit3 = Make<TEdit>(this, this, QStringLiteral("Edit3"), {8, y + 16, 90, 21});
    b_conta = Reticencias(this, this, "b_conta", {100, y + 16, 21, 21});
    Rotulo(this, this, "Label2", "Banco", {130, y, 60, 13});
    Label6 = Rotulo(this, this, "Label6", "", {130, y + 20, 40, 13});
    Label22 = Rotulo(this, this, "Label22", "", {172, y + 20, 180, 13});
    Rotulo(this, this, "Label3", "Agência", {360, y, 60, 13});
    Label16 = Rotulo(this, this, "Label16", "", {360, y + 20, 50, 13});
    Label11 = Rotulo(this, this, "Label11", "", {412, y + 20, 220, 13});
    Label12 = Rotulo(this, this, "Label12", "", {130, y + 38, 300, 13});
    Rotulo(this, this, "Label4", "Histórico", {8, y + 58, 60, 13});
    Edit5 = Make<TEdit>(this, this, QStringLiteral("Edit5"), {8, y + 74, 60, 21});
    b_historico = Reticencias(this, this, "b_historico", {70, y + 74, 21, 21});
    Label13 = Rotulo(this, this, "Label13", "", {98, y + 78, 250, 13});
    Rotulo(this, this, "Label5", "Espécie", {360, y + 58, 60, 13});
    Edit6 = Make<TEdit>(this, this, QStringLiteral("Edit6"), {360, y + 74, 60, 21});
    b_especie = Reticencias(this, this, "b_especie", {422, y + 74, 21, 21});
    Rotulo(this, this, "Label7", "Documento", {8, y + 104, 70, 13});
    Edit7 = Make<TEdit>(this, this, QStringLiteral("Edit7"), {8, y + 120, 140, 21});
    Rotulo(this, this, "Label8", "Data", {160, y + 104, 60, 13});
    DateEdit1 = Make<TDateEdit>(this, this, QStringLiteral("DateEdit1"), {160, y + 120, 100, 21});
    Rotulo(this, this, "Label10", "Total", {360, y + 104, 60, 13});
    Label9 = Rotulo(this, this, "Label9", "0,00", {360, y + 124, 110, 13});
    Label9->SetAlignment(taRightJustify);
    Label14 = Rotulo(this, this, "Label14", "", {476, y + 124, 150, 13});

    Rotulo(this, this, "Label15", "Títulos Selecionados", {8, y + 152, 160, 13});
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {8, y + 168, 624, 180});
    DBGrid1->SetReadOnly(true);
    // The grid shows the settlement screen's own dataset, not Q_Work_Recebimento, so edits and
    // deletions made through the line dialog appear here directly.
    if (F_Recebimento_Titulo) DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // Field names must exist in the settlement screen's dataset; ACRESCIMOS and DESCONTOS, for
    // instance, are not columns of kWorkRecebimento.
    for (const Coluna& c : {Coluna{"CODIGO_ESPECIE", "Espécie", 60}, Coluna{"NUMERO_TITULO", "Título", 110},
                            Coluna{"VALOR_BRUTO", "Bruto", 100}, Coluna{"ACRESCIMOS", "Acréscimos", 100},
                            Coluna{"DESCONTOS", "Descontos", 100}, Coluna{"VALOR_LIQUIDO", "Líquido", 100}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    b_modifica = Make<TButton>(this, this, QStringLiteral("b_modifica"), {8, y + 356, 90, 25});
    b_modifica->SetCaption(QStringLiteral("&Modifica"));
    b_exclui = Make<TButton>(this, this, QStringLiteral("b_exclui"), {104, y + 356, 90, 25});
    b_exclui->SetCaption(QStringLiteral("&Exclui"));
    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Modifica1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), VK_RETURN);
    Exclui1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    DBGrid1->SetPopupMenu(PopupMenu1);

    Edit3->OnExit = Method(this, &TF_Recebimento_Titulo_Banco::Edit3Exit);
    Edit5->OnExit = Method(this, &TF_Recebimento_Titulo_Banco::Edit5Exit);
    Edit7->OnExit = Method(this, &TF_Recebimento_Titulo_Banco::Edit7Exit);
    b_conta->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_contaClick);
    b_historico->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_historicoClick);
    b_especie->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_especieClick);
    b_modifica->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_modificaClick);
    b_exclui->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_excluiClick);
    Modifica1->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::b_modificaClick);
    // Tests the button as well, so the shortcut can never delete a row while b_exclui is disabled.
    Exclui1->OnClick = [this](TObject* s) {
        if (b_exclui->Enabled()) b_excluiClick(s);
    };
    DBGrid1->OnDblClick = Method(this, &TF_Recebimento_Titulo_Banco::b_modificaClick);
    // Makes F3 in a field act as its search button. The Enabled test keeps the key from opening a
    // search that FormShow or Historico has locked. The lambda holds a plain pointer, valid
    // because the form owns both field and button.
    auto f3 = [](TButton* b) {
        return [b](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && b->Enabled()) b->Click();
        };
    };
    Edit3->OnKeyDown = f3(b_conta);
    Edit5->OnKeyDown = f3(b_historico);
    Edit6->OnKeyDown = f3(b_especie);
    B_OK->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Recebimento_Titulo_Banco::B_CancelaClick);
    OnShow = Method(this, &TF_Recebimento_Titulo_Banco::FormShow);
    OnClose = Method(this, &TF_Recebimento_Titulo_Banco::FormClose);

    // The line dialog lives as long as this screen.
    F_Recebimento_Titulo_Banco_Detalhe = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
}

// Clears the global only if it still points to this instance, so destroying an old dialog does not
// lose a newer one.
TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
    if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

// Order matters: the settlement type's row supplies account and history code, Historico then
// derives description and kind from that code, and the edit rights follow. The default account is
// only shown here; its id is resolved by Edit3Exit, on leaving the field or on OK.
void TF_Recebimento_Titulo_Banco::FormShow(TObject*) {
    // 1.1
    gera_doc_sequencial = Sim(BuscaConfiguracao(QStringLiteral("GERA_DOC_SEQUENCIAL_BANCARIO")));
    if (gera_doc_sequencial) {
        // The number is drawn when the screen opens because it is both the suggested document and
        // the key B_OKClick gives a new movement. Editing the document text does not change that
        // key.
        seq_movimento_bancario = ProximoSequencial(QStringLiteral("kaldo_fin.sq_movimento_bancario"));
        Edit7->SetText(QString::number(seq_movimento_bancario, 'f', 0));
    }
    // 1.2
    const bool novo = operacao == u"N";
    // Operation "N" is a new movement; for another value the account, kind, date and line deletion
    // are locked.
    for (TWinControl* c : std::initializer_list<TWinControl*>{Edit3, Edit6, DateEdit1, b_especie, b_exclui}) c->SetEnabled(novo);
    Exclui1->SetEnabled(novo);
    // 1.3
    auto q = Consulta(QString::fromUtf8(kTipoBaixa));
    // Two fields share the name Edit3: the settlement screen's holds the settlement type, this
    // dialog's holds the account number. Empty or non-numeric text converts to 0.
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    q->Open();
    const bool alteraConta = Sim(F(q.get(), "PERMITE_ALTERAR_CONTA")->Value());
    Edit3->SetText(F(q.get(), "NUMERO_CONTA")->AsString());
    Editavel(Edit3, alteraConta);
    TField* historico = F(q.get(), "CODIGO_HISTORICO_BANCARIO");
    // A null code must stay an empty text, as AsFloat would turn it into 0. The 'f', 0 format
    // writes all digits: 1234567 gives "1234567", where Qt's default format would give
    // "1.23457e+06".
    Edit5->SetText(historico->IsNull() ? QString() : QString::number(historico->AsFloat(), 'f', 0));
    Historico(true);
    const bool alteraHistorico = Sim(F(q.get(), "PERMITE_ALTERAR_HISTORICO")->Value());
    Editavel(Edit5, alteraHistorico);
    // The button follows the same permission as the field, otherwise the search could replace a
    // history code that the type does not let the user change.
    b_historico->SetEnabled(alteraHistorico);
    // 1.4
    b_conta->SetEnabled(novo && alteraConta);
}

void TF_Recebimento_Titulo_Banco::FormClose(TObject*, TCloseAction&) {
    // Only the transaction OK started: a caller's (the return wizard's) stays.
    TDatabase* db = Q_Work_Recebimento->Database();
    if (transacao_propria && db->InTransaction()) db->Rollback();
    transacao_propria = false;
}

// Returns text that starts with AND, to be added to a query already inside its WHERE. :tipo_baixa
// is always present, but :codigo_empresa only with UTILIZA_EMPRESA_LOCAL on, so callers look that
// one up with FindParam.
QString TF_Recebimento_Titulo_Banco::CondicaoConta() const {
    QString c;
    if (Sim(BuscaConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")))) c += QString::fromUtf8(kContaEmpresa);
    return c + QString::fromUtf8(kContaPermitida);
}

// Turns the typed number into seq_conta, accepting only an active account that is permitted for
// the settlement type and, if so configured, belongs to the company. It also runs from
// b_contaClick and B_OKClick, so both typed and searched numbers pass the same test.
void TF_Recebimento_Titulo_Banco::Edit3Exit(TObject*) {
    // 2.
    auto q = Consulta(QString::fromUtf8(kConta) + CondicaoConta());
    q->ParamByName(QStringLiteral("conta")).SetAsString(Edit3->Text().trimmed());
    if (TParam* e = q->Params().FindParam(QStringLiteral("codigo_empresa"))) e->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    q->Open();
    if (q->IsEmpty()) {
        // Zeroed before the message so that no later step works with the id of the previously
        // accepted account.
        seq_conta = 0;
        MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, TMsgDlgButtons() << mbOK);
        Foca(Edit3);
        // Abort raises the VCL's silent exception, which also ends a B_OKClick in progress before
        // it writes anything.
        Abort();
    }
    seq_conta = F(q.get(), "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    Label12->SetCaption(F(q.get(), "NOME_CONTA")->AsString());
    Label6->SetCaption(F(q.get(), "CODIGO_BANCO")->AsString());
    Label16->SetCaption(F(q.get(), "CODIGO_AGENCIA")->AsString());
    Label22->SetCaption(F(q.get(), "NOME_BANCO")->AsString());
    Label11->SetCaption(F(q.get(), "NOME_AGENCIA")->AsString());
}

// Searches with the same CondicaoConta as Edit3Exit, so an account offered here is not refused
// afterwards for company or permission.
void TF_Recebimento_Titulo_Banco::b_contaClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    // The search form's query is shared by the three searches of this screen, so each one closes
    // it and sets text, result field and word search anew.
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaConta) + CondicaoConta() + QStringLiteral("\n ORDER BY C.nome"));
    if (TParam* e = q->Params().FindParam(QStringLiteral("codigo_empresa"))) e->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
    q->ParamByName(QStringLiteral("tipo_baixa")).SetAsFloat(F_Recebimento_Titulo->Edit3->Text().trimmed().toDouble());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // Null means nothing was chosen; the field keeps its value.
    if (VarIsNull(v)) return;
    Edit3->SetText(v.toString());
    // Assigning the text does not fire OnExit, so the handler is called directly to refresh
    // seq_conta and the bank and agency labels.
    Edit3Exit(Edit3);
}

// Derives description, kind and the right to change the kind from the history code. An empty code
// shows "-" and leaves the kind as it is; silencioso suppresses the message and focus change,
// because at opening a settlement type may have no history code.
void TF_Recebimento_Titulo_Banco::Historico(bool silencioso) {
    // 3.
    const QString codigo = Edit5->Text().trimmed();
    if (codigo.isEmpty()) {
        if (!silencioso) MessageDlg(QStringLiteral("Histórico Inexistente !"), mtError, TMsgDlgButtons() << mbOK);
        Label13->SetCaption(QStringLiteral("-"));
        if (!silencioso) Foca(Edit5);
        return;
    }
    // A code that is not a number is unknown here; OK refuses it.
    long long numero = 0;
    Variant descricao, especie, altera;
    // An unknown or non-numeric code leaves the three variants null: description and kind are
    // emptied and the kind becomes read-only. OK then stops at its test for an empty kind.
    if (TryStrToInt(codigo, numero)) {
        auto q = Consulta(QString::fromUtf8(kHistorico));
        q->ParamByName(QStringLiteral("codigo_historico")).SetAsFloat(static_cast<double>(numero));
        q->Open();
        if (!q->IsEmpty()) {
            descricao = q->Fields()[0]->Value();
            especie = q->Fields()[1]->Value();
            altera = q->Fields()[2]->Value();
        }
    }
    Label13->SetCaption(VarIsNull(descricao) ? QString() : descricao.toString());
    Edit6->SetText(VarIsNull(especie) ? QString() : especie.toString());
    const bool sim = Sim(altera);
    Editavel(Edit6, sim);
    b_especie->SetEnabled(sim);
}

void TF_Recebimento_Titulo_Banco::Edit5Exit(TObject*) { Historico(false); }

void TF_Recebimento_Titulo_Banco::b_historicoClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaHistorico));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // Written without decimals, because Historico accepts only text that converts to an integer.
    Edit5->SetText(QString::number(v.toDouble(), 'f', 0));
    Edit5Exit(Edit5);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaEspecie));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    Edit6->SetText(v.toString());
}

// Refuses a document number already used for the same account and kind, but only when document
// numbers come from the sequence; otherwise duplicates are accepted. It depends on seq_conta, so
// the account must have been resolved before.
void TF_Recebimento_Titulo_Banco::Edit7Exit(TObject*) {
    // 4.
    if (!gera_doc_sequencial) return;
    auto q = Consulta(QString::fromUtf8(kDocumento));
    q->ParamByName(QStringLiteral("conta")).SetAsFloat(seq_conta);
    q->ParamByName(QStringLiteral("documento")).SetAsString(Edit7->Text().trimmed());
    q->ParamByName(QStringLiteral("especie")).SetAsString(Edit6->Text().trimmed());
    q->Open();
    if (q->IsEmpty()) return;
    MessageDlg(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), mtError,
               TMsgDlgButtons() << mbOK);
    Foca(Edit7);
    Abort();
}

// Sums the net values by walking the dataset the grid displays, then returns to the bookmarked row
// so the user's selection does not jump. It only feeds the label: B_OKClick adds the rows up again
// instead of reading the caption.
void TF_Recebimento_Titulo_Banco::AtualizaTotal() {
    TQuery* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    double total = 0;
    if (w->Active() && !w->IsEmpty()) {
        const TBookmark atual = w->GetBookmark();
        for (w->First(); !w->Eof(); w->Next()) total += F(w, "VALOR_LIQUIDO")->AsFloat();
        w->GotoBookmark(atual);
    }
    Label9->SetCaption(FormatFloat(QStringLiteral("#,###,###,##0.00"), total));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(TObject*) {
    // 5.
    TQuery* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    // Return and double-click reach this handler on an empty grid too, so the check for a current
    // row is made here.
    if (!w->Active() || w->IsEmpty() || !F_Recebimento_Titulo_Banco_Detalhe) return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(w);
    AtualizaTotal();
}

// Passes the dataset positioned on the selected row; the total is recalculated afterwards because
// a net value has left the sum.
void TF_Recebimento_Titulo_Banco::b_excluiClick(TObject*) {
    TQuery* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    if (!w->Active() || w->IsEmpty() || !F_Recebimento_Titulo_Banco_Detalhe) return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
    AtualizaTotal();
}

// Validates first, then enters the transaction, then writes in a fixed order: movement, work table
// marks, settlement rows. Failures roll back and are rethrown, while a title settled meanwhile
// ends in a warning with the dialog still open.
void TF_Recebimento_Titulo_Banco::B_OKClick(TObject* Sender) {
    // 6.1
    Edit3Exit(Edit3);
    // Must follow the account check, since the duplicate test uses the seq_conta it has just
    // resolved. Either check ends this method through Abort.
    Edit7Exit(Edit7);
    // 6.2
    if (Edit3->Text().trimmed().isEmpty() || Edit6->Text().trimmed().isEmpty() || DateEdit1->Date() == kNoDate ||
        Edit5->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Falta Dados !"), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    // 6.3 The walk leaves the last work row current: its company is the movement's.
    TQuery* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    double total = 0;
    if (w->Active() && !w->IsEmpty()) {
        for (w->First(); !w->Eof(); w->Next()) total += F(w, "VALOR_LIQUIDO")->AsFloat();
        w->Last();
    }
    // 6.4
    TDatabase* db = Q_Work_Recebimento->Database();
    // Must precede the title locks, which PostgreSQL holds only until the transaction ends. If a
    // caller already has a transaction open it is joined, and transacao_propria stays false.
    if (!db->InTransaction()) {
        db->StartTransaction();
        transacao_propria = true;
    }
    TQuery* m = F_Recebimento_Titulo->Q_Movimento;
    const bool novo = operacao == u"N";
    if (novo) {
        // The list was read when the screen opened: another workstation may
        // have settled one of its titles since. Their rows are locked first,
        // in key order (so two settlements of overlapping titles queue
        // instead of deadlocking), and their open value read under the lock.
        QString baixado;
        // A failed statement leaves a PostgreSQL transaction unusable until it is rolled back, so
        // one started here is ended before the exception goes on.
        try {
            // Run only for the locks; the rows are not read. Closing the query does not release
            // them.
            auto trava = Consulta(QString::fromUtf8(kTravaTitulos));
            trava->Open();
            trava->Close();
            // A separate statement after the lock: under PostgreSQL's default isolation it sees
            // settlements committed while the lock was waited for. Example: value 1000, rebate 100
            // and 400 already settled leave 500 open; a gross of 500.00 passes, 500.01 exceeds
            // 500.005 and is refused.
            auto aberto = Consulta(QString::fromUtf8(kTituloJaBaixado));
            aberto->Open();
            if (!aberto->IsEmpty()) baixado = aberto->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        } catch (...) {
            if (transacao_propria && db->InTransaction()) db->Rollback();
            transacao_propria = false;
            throw;
        }
        if (!baixado.isEmpty()) {
            // Rolled back before the message, so the title locks of a transaction started here do
            // not hold up other workstations while the user reads it.
            if (transacao_propria && db->InTransaction()) db->Rollback();
            transacao_propria = false;
            MessageDlg(QStringLiteral("O título ") + baixado + QStringLiteral(" já foi baixado em outra estação."),
                       mtWarning, TMsgDlgButtons() << mbOK);
            return;
        }
    }
    try {
        // 6.5 to 6.8
        if (novo) m->Insert();
        else m->Edit();
        // An existing movement keeps its key. A new one takes the number drawn in FormShow, or
        // draws one now if documents are not numbered from the sequence.
        if (novo)
            F(m, "SEQUENCIAL_MOVIMENTO_BANCARIO")
                ->SetAsFloat(gera_doc_sequencial ? seq_movimento_bancario
                                                 : ProximoSequencial(QStringLiteral("kaldo_fin.sq_movimento_bancario")));
        F(m, "SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(seq_conta);
        F(m, "DATA")->SetAsDateTime(DateEdit1->Date());
        // StrToInt raises on text that is not a whole number; being inside the try, it undoes the
        // pending insert or edit as well.
        F(m, "CODIGO_HISTORICO")->SetAsFloat(static_cast<double>(StrToInt(Edit5->Text().trimmed())));
        F(m, "CODIGO_ESPECIE_MOVIMENTO")->SetAsString(Edit6->Text());
        F(m, "DOCUMENTO")->SetAsString(Edit7->Text());
        F(m, "ORIGEM")->SetAsString(QStringLiteral("R"));
        // The movement carries the sum of the net values: two titles of 100.00 and 250.50 net make
        // one movement of 350.50.
        F(m, "VALOR")->SetAsFloat(total);
        m->Post();
        // With cached updates Post only stores the row locally; ApplyUpdates sends it to the
        // database and CommitUpdates then empties the cache, so the same row is not sent twice.
        m->ApplyUpdates();
        m->CommitUpdates();
    } catch (...) {
        // Both calls are needed: Cancel drops a row still being edited, CancelUpdates one already
        // posted to the cache but not accepted by the database.
        if (m->State() != dsBrowse) m->Cancel();
        m->CancelUpdates();
        if (db->InTransaction()) db->Rollback();
        transacao_propria = false;
        throw;
    }
    if (novo) {
        // 6.9
        try {
            // Stamps the movement's key and date on all of the session's work rows, so the copy
            // below carries them. It needs the key assigned above.
            auto u = Consulta(QString::fromUtf8(kMarcaTrabalho));
            u->ParamByName(QStringLiteral("movimento")).SetAsFloat(F(m, "SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat());
            u->ParamByName(QStringLiteral("data")).SetAsDateTime(DateEdit1->Date());
            u->ExecSQL();
            // The UPDATE went straight to the database, so the dataset is reopened; rows read
            // earlier would still have the old movement and date.
            Q_Work_Recebimento->Close();
            Q_Work_Recebimento->Open();
            auto ins = Consulta(QString::fromUtf8(kInsereRecebimento));
            // One insert query serves all rows. Each field overwrites its parameter, nulls
            // included, so nothing carries over from the previous row.
            for (Q_Work_Recebimento->First(); !Q_Work_Recebimento->Eof(); Q_Work_Recebimento->Next()) {
                for (int i = 0; i < Q_Work_Recebimento->FieldCount(); ++i) {
                    TField* c = Q_Work_Recebimento->Fields()[i];
                    ins->ParamByName(c->FieldName()).SetValue(c->Value());
                }
                ins->ExecSQL();
            }
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            transacao_propria = false;
            throw;
        }
        // The commit reaches a caller's transaction too (the return wizard's).
        if (db->InTransaction()) db->Commit();
        transacao_propria = false;
    }
    // 6.10
    F_Recebimento_Titulo->Reativa_Sql();
    // The inherited OK handling runs only after the writes have gone through; each return and
    // rethrow above skips it.
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject* Sender) {
    // 7.
    TFilter::B_CancelaClick(Sender);
    // Discards changes to the work rows that are still in the dataset's update cache, so a
    // cancelled dialog does not leave them pending on the settlement screen.
    F_Recebimento_Titulo->Q_Recebimento_Titulo->CancelUpdates();
}

} // namespace kaldo
