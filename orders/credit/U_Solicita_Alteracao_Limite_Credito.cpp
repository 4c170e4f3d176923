/*
 * Lists the credit-limit requests of a period and lets the user add, change or delete them in a
 * modal detail form. Both forms share one dataset: the detail form has no table of its own and
 * edits the current row of the list's MainTable, so the list must be open before a row is added or
 * changed. A row gets its number, date, user and pending status in the list's AfterInsert handler,
 * whichever route inserts it. DadosCliente is the entry point for other screens, which pass an
 * origin and a client. The detail form is a single reused instance, so what is disabled for one
 * request is enabled again when it closes.
 */
#include "orders/credit/U_Solicita_Alteracao_Limite_Credito.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

// One shared instance of each form. The list's FormCreate creates the detail form if there is none
// yet, and DadosCliente uses the list pointer without testing it, so the list form must exist
// before DadosCliente is called.
TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito = nullptr;
TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

// Text with accents goes through here because the literals are UTF-8. Field and component names
// are plain ASCII and use fromLatin1 instead.
QString S(const char* t) { return QString::fromUtf8(t); }

// The requests of the period (its end date taken whole) of one client or of
// all (0).
constexpr const char* kLista = R"(SELECT L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO, L.MOTIVO,
       L.SITUACAO, L.ORIGEM, L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.VALOR_APROVADO, L.VALOR_RECOMENDADO, L.OBSERVACAO,
       L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação' WHEN 'A' THEN 'Aprovada'
                       WHEN 'C' THEN 'Recusada' END INFO_SITUACAO,
       CASE L.ORIGEM WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN 'Entidade Novo'
                     WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop' WHEN 'PW' THEN 'Pedido Web'
                     WHEN 'FC' THEN 'Perfil Cliente' END ORIGEM_SOLICITACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA
  FROM KALDO_FIN.LIMITE_SOLICITACAO L
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
 WHERE L.DATA >= CAST(:DATA_INICIO AS timestamp)
   AND L.DATA <= CAST(:DATA_FINAL AS timestamp) + interval '1 day'
   AND (CAST(:codigo_cliente AS numeric) = 0 OR L.CODIGO_CLIENTE = :codigo_cliente)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY L.DATA)";

// Each parameter carries the name of a list field, from which the update object takes its value.
// The client's name, tax number and the two descriptive labels come from a join or a CASE in
// kLista, so they are not written here even though the detail form fills some of them in.
constexpr const char* kInsert = R"(INSERT INTO KALDO_FIN.LIMITE_SOLICITACAO
  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)
VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM))";
// Only the reason and the amount of a saved request can change. A different client code would be
// lost here, which is why the detail form locks that field while editing. The OLD_ prefix asks for
// the value the key had when the row was read.
constexpr const char* kModify = R"(UPDATE KALDO_FIN.LIMITE_SOLICITACAO
   SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO
 WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO)";
constexpr const char* kDelete =
    "DELETE FROM KALDO_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO";

// Gives one row when the company has sales parameters and the database login has a credit
// permission entry for it. If either is missing the inner join returns nothing, so the reader must
// test for an empty result before using the two flags. Null flags count as 0.
constexpr const char* kValidaUsuario = R"(SELECT COALESCE(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,
       COALESCE(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_VEN.PERMISSAO_ANALISE_CREDITO A ON A.CODIGO_EMPRESA = P.CODIGO_EMPRESA
       AND upper(trim(A.USERNAME)) = upper(session_user)
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// DBE_CodigoExit copies these columns by name into the list row, so they must keep the names
// kLista gives them.
constexpr const char* kCliente = R"(SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA
  FROM KALDO_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The double quotes keep the capitals and accents of the aliases; PostgreSQL would fold unquoted
// names to lower case.
constexpr const char* kPesquisaCliente = R"(SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Razão Social", CGC "CNPJ"
  FROM KALDO_FIN.CLIENTE
 ORDER BY RAZAO_SOCIAL)";

// The outer SELECT exists because the balance is built from aliases that cannot be used at the
// level that defines them. With a limit of 10000, a 5 % tolerance, a debt of 3000 and 2000 in
// pending orders, the tolerance is 500 and the balance 10000 + 500 - 3000 - 2000 = 5500. The
// network's order limit comes from the client whose CGC equals CGC_MATRIZ, the lowest code winning
// if several match, and is 0 when none does.
constexpr const char* kSituacaoCliente = R"(SELECT X.*,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO
         VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT C.CGC_MATRIZ, S.DESCRICAO DESCRICAO_SITUACAO,
               COALESCE(kaldo_fin_pkg_cliente.limite_credito(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,
               COALESCE(kaldo_fin_pkg_cliente.valor_debito(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,
               COALESCE(kaldo_fin_pkg_cliente.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PED_EXIBICAO,
               COALESCE(kaldo_fin_pkg_cliente.limite_credito(C.CODIGO_CLIENTE), 0)
                 * COALESCE((SELECT CP.TOLERANCIA FROM KALDO_VEN.CATEGORIA_PEDIDO CP
                              WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO) / 100, 0) VALOR_TOLERANCIA_CTG,
               COALESCE(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               COALESCE((SELECT M.LIMITE_PEDIDO FROM KALDO_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ
                          ORDER BY M.CODIGO_CLIENTE LIMIT 1), 0) VALOR_LIMITE_PEDIDO_REDE
          FROM KALDO_FIN.CLIENTE C
          LEFT JOIN KALDO_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)";

// Returns null both for a null dataset and for a missing field, where FieldByName would raise an
// error. Callers must test the result.
TField* Campo(TDataSet* ds, const char* nome) { return ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr; }

// True while the row holds changes that have not been posted; a null dataset counts as not
// editing.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// A missing field or one that is not numeric makes the cast give null and is skipped without an
// error, so callers can pass a dataset that lacks the column.
void Formato(TDataSet* ds, const char* campo, const char* formato) {
    if (auto* f = dynamic_cast<TNumericField*>(Campo(ds, campo))) f->SetDisplayFormat(QString::fromLatin1(formato));
}

// The label gets an empty name, since names must be unique within an owner and many captions are
// created this way. dono frees the label, while pai is the control it is drawn on. Callers keep
// the returned pointer only where the caption, alignment or visibility changes later.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, TBounds r) {
    auto* l = Make<TLabel>(dono, pai, QString(), r);
    l->SetCaption(texto);
    return l;
}

// Creates a read-only text bound to one field. The data source may still have no dataset at this
// point; the text fills in once one is attached.
TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), r);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

const TColor kCorSelecao = static_cast<TColor>(6956042);

} // namespace

// Used by both forms. The search form is created on the first call and then reused. The result can
// be null or invalid when no client was chosen, so callers test for both before using it.
Variant PesquisaClienteSolicitacao() {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    return F_PesquisaGlobal5->Open(S(kPesquisaCliente), 1, 2, 3, pgWordSearch);
}

// ------------------------------------------------------------------ browse

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner) : TF_EntryGrid5(owner) {
    SetName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    SetCaption(S("Solicitação de Limite de Crédito"));
    SetClientWidth(980);
    SetClientHeight(480);
    MainTable->SQL().SetText(S(kLista));
    // Posted changes are held in the dataset's cache and reach the database through these three
    // statements when ApplyUpdates runs. kLista joins two tables, so the dataset needs to be told
    // how to write a row.
    UPD_MainTable->InsertSQL().SetText(S(kInsert));
    UPD_MainTable->ModifySQL().SetText(S(kModify));
    UPD_MainTable->DeleteSQL().SetText(S(kDelete));
    Q_ValidaUsuario = Make<TQuery>(this, QStringLiteral("Q_ValidaUsuario"));
    Q_ValidaUsuario->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ValidaUsuario->SQL().SetText(S(kValidaUsuario));

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 41, 980, 36});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Rotulo(this, Panel1, QStringLiteral("Período"), {8, 11, 46, 13});
    edtDataInicial = Make<TDateEdit>(this, Panel1, QStringLiteral("edtDataInicial"), {58, 7, 90, 21});
    Rotulo(this, Panel1, QStringLiteral("a"), {154, 11, 10, 13});
    edtDataFinal = Make<TDateEdit>(this, Panel1, QStringLiteral("edtDataFinal"), {168, 7, 90, 21});
    Rotulo(this, Panel1, QStringLiteral("Cliente"), {274, 11, 40, 13});
    edtCliente = Make<TEdit>(this, Panel1, QStringLiteral("edtCliente"), {318, 7, 70, 21});
    edtCliente->SetText(QStringLiteral("0"));
    B_ClienteSolicitaLimite = Make<TSpeedButton>(this, Panel1, QStringLiteral("B_ClienteSolicitaLimite"), {390, 7, 22, 21});
    B_ClienteSolicitaLimite->SetCaption(QStringLiteral("..."));
    B_ClienteSolicitaLimite->SetFlat(true);
    lblCliente = Make<TLabel>(this, Panel1, QStringLiteral("lblCliente"), {418, 11, 400, 13});
    lblCliente->SetCaption(QStringLiteral("< Todos >"));

    // Created with this form as owner, which frees it; there is no matching delete.
    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGridBandTV = cxGrid1->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGrid1DBBandedTableView1"));
    cxGridBandTV->DataController()->SetDataSource(DS_MainTable);
    cxGridBandTV->OptionsView()->SetGroupByBox(false);
    // Cells are read-only, so changes go through the detail form and its rules.
    cxGridBandTV->OptionsData()->SetEditing(false);
    // The order of these two calls matters: the request band becomes index 0 and the approval band
    // index 1, the numbers used in the banda column of the table below.
    cxGridBandTV->Bands()->Add()->SetCaption(S("Solicitação"));
    cxGridBandTV->Bands()->Add()->SetCaption(S("Aprovação"));
    // "Valor", "Data" and "Usuário" each appear twice as a title, and only the band tells them
    // apart: under band 0 they describe the request, under band 1 the approval.
    const struct {
        const char* campo;
        const char* titulo;
        int largura, banda;
    } colunas[] = {{"ID_LIMITE_SOLICITACAO", "ID", 50, 0},
                   {"ORIGEM_SOLICITACAO", "Origem", 100, 0},
                   {"CODIGO_CLIENTE", "Código Cliente", 80, 0},
                   {"RAZAO_SOCIAL", "Razão Social", 180, 0},
                   {"DATA", "Data", 110, 0},
                   {"USUARIO", "Usuário", 80, 0},
                   {"MOTIVO", "Motivo", 160, 0},
                   {"VALOR_SOLICITADO", "Valor", 90, 0},
                   {"VALOR_APROVADO", "Valor", 90, 1},
                   {"DATA_APROVACAO", "Data", 110, 1},
                   {"USUARIO_APROVACAO", "Usuário", 80, 1},
                   {"INFO_SITUACAO", "Situação", 90, 1}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = cxGridBandTV->CreateColumn(QStringLiteral("cxGrid1DBBandedTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(S(c.titulo));
        col->SetWidth(c.largura);
        col->Options()->SetEditing(false);
        // The cast relies on the view being the banded type created above; a plain table view
        // would not give columns with a band position.
        static_cast<TcxGridBandedColumn*>(col)->Position()->SetBandIndex(c.banda);
    }
    // Runs for each cell drawn. A selected cell returns early, so its white text is not turned red
    // afterwards. For the others the status is read from the record and not from the cell itself,
    // which colours the whole row of a pending request. The word compared must stay the same as in
    // the CASE of kLista.
    cxGridBandTV->OnCustomDrawCell = [](TcxCustomGridTableView* Sender, TGridCanvas* ACanvas,
                                        TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
        if (AViewInfo->Selected()) {
            ACanvas->Brush()->SetColor(kCorSelecao);
            ACanvas->Font()->SetColor(clWhite);
            return;
        }
        const int col = Sender->IndexOfColumn(Sender->GetColumnByFieldName(QStringLiteral("INFO_SITUACAO")));
        if (AViewInfo->GridRecord().Values(col).toString() == QStringLiteral("Pendente")) ACanvas->Font()->SetColor(clRed);
    };
    // Double-click goes through the button, so it does nothing while changing is hidden or
    // disabled.
    cxGridBandTV->OnDblClick = [this](TObject*) {
        if (B_Altera->Visible() && B_Altera->Enabled()) B_Altera->Click();
    };

    // Each assignment replaces any handler already set on that event, so several of the methods
    // below call the TF_EntryGrid5 version themselves to keep its behaviour.
    MainTable->AfterOpen = Method(this, &TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen);
    MainTable->AfterInsert = Method(this, &TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert);
    B_Novo->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick);
    B_Localiza->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick);
    B_Print->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_PrintClick);
    B_ClienteSolicitaLimite->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick);
    edtCliente->OnExit = Method(this, &TF_Solicita_Alteracao_Limite_Credito::edtClienteExit);
    edtCliente->OnKeyDown = Method(this, &TF_Solicita_Alteracao_Limite_Credito::edtClienteKeyDown);
    OnCreate = Method(this, &TF_Solicita_Alteracao_Limite_Credito::FormCreate);
    OnShow = Method(this, &TF_Solicita_Alteracao_Limite_Credito::FormShow);
}

// Clears the global only if it points to this instance, so destroying another one leaves the
// shared pointer valid.
TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
    if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

// The detail form is owned by the application and not by this form, so it stays alive after the
// list is closed and is found again the next time.
void TF_Solicita_Alteracao_Limite_Credito::FormCreate(TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    if (!F_Solicita_Alteracao_Limite_Credito_Detalhe)
        F_Solicita_Alteracao_Limite_Credito_Detalhe = CreateForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(Application);
    // A date-time counts days, with the time as the fraction, so floor drops the time: 45000.75
    // becomes 45000.0, midnight of the same day. Both ends of the period start on that day.
    const TDateTime hoje = std::floor(DataHoraServidor());
    edtDataInicial->SetDate(hoje);
    edtDataFinal->SetDate(hoje);
}

// Closes first so that the query runs again with the new parameters. A blank or non-numeric client
// code converts to 0 and therefore lists all clients.
void TF_Solicita_Alteracao_Limite_Credito::AbreLista() {
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(edtCliente->Text().trimmed().toDouble());
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(edtDataInicial->Date());
    // Passed as plain midnight, because kLista adds the extra day itself. With the 5th in both
    // boxes, the query covers the 5th at 00:00 up to the 6th at 00:00.
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(edtDataFinal->Date());
    MainTable->Open();
}

// Two checks follow the opening of the list: the company must have credit analysis control
// switched on, and the user must be allowed to request credit. Failing either one shows a message
// and closes the form.
void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    AbreLista();
    Q_ValidaUsuario->Close();
    Q_ValidaUsuario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_ValidaUsuario->Open();
    const bool semLinha = Q_ValidaUsuario->IsEmpty();
    // The empty test must come first: it stops the condition before a field of a missing row is
    // read.
    if (semLinha || Q_ValidaUsuario->FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO"))->AsInteger() == 0) {
        MessageDlg(S("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise "
                     "de Crédito\" estiver marcado. Por favor, verifique!"),
                   mtError, mbOKOnly);
        // Returning after Close keeps the second check from showing another message for a form
        // that is already closing.
        Close();
        return;
    }
    if (Q_ValidaUsuario->FieldByName(QStringLiteral("SOLICITAR_CREDITO"))->AsInteger() == 0) {
        MessageDlg(S("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                     "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."),
                   mtError, mbOKOnly);
        Close();
    }
}

// Applied on each opening, so the formats hold after every new search. 1234.5 shows with a
// thousands separator and two decimals, and zero still shows a digit.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    Formato(MainTable, "VALOR_SOLICITADO", "###,###,##0.00");
    Formato(MainTable, "VALOR_APROVADO", "###,###,##0.00");
}

// Fills what the user does not type; the client, the amount and the reason stay open. Origin "MA"
// is a default that DadosCliente overwrites after its Append.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(TDataSet*) {
    TDataSet* m = MainTable;
    m->FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_LIMITE_SOLICITACAO")));
    m->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(DataHoraServidor());
    m->FieldByName(QStringLiteral("USUARIO"))->SetAsString(UsuarioAtual());
    m->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("P"));
    // This column is computed by kLista and not stored. It is set by hand so that the new row
    // already reads and colours as pending before the list is queried again.
    m->FieldByName(QStringLiteral("INFO_SITUACAO"))->SetAsString(QStringLiteral("Pendente"));
    m->FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("MA"));
}

// Searching again afterwards brings in the columns the database computes, such as the origin
// label, which a new row does not have yet.
void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject*) {
    F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
    B_Localiza->Click();
}

// Passes the list's own dataset, so the detail form works on the row that is current in the grid.
void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable, true, 0);
}

// A speed button does not take the focus, so clicking it can leave edtCliente without its OnExit
// having run. Calling edtClienteExit here brings the client name in line with the code just
// searched.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    AbreLista();
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick(TObject* Sender) { TF_EntryGrid5::B_PrintClick(Sender); }

// Looks up the name for the typed code. Blank, 0 and non-numeric text mean all clients. An unknown
// code gives a warning and is blanked, which AbreLista would then read as 0.
void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TObject*) {
    const double codigo = edtCliente->Text().trimmed().toDouble();
    if (codigo == 0) {
        lblCliente->SetCaption(QStringLiteral("< Todos >"));
        return;
    }
    const Variant nome = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_CLIENTE"), Variant(codigo));
    if (VarIsNull(nome) || !nome.isValid()) {
        MessageDlg(S("Cliente não Cadastrado no Sistema!"), mtWarning, mbOKOnly);
        edtCliente->SetText(QString());
        // SetFocus raises an error on a control that is hidden or disabled, hence the test.
        if (edtCliente->CanFocus()) edtCliente->SetFocus();
        return;
    }
    lblCliente->SetCaption(nome.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_ClienteSolicitaLimite->Click();
}

// Leaving the search without a choice keeps the current filter. Setting the text from code does
// not fire OnExit, so the name lookup is called directly.
void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(TObject*) {
    const Variant v = PesquisaClienteSolicitacao();
    if (VarIsNull(v) || !v.isValid()) return;
    edtCliente->SetText(v.toString());
    edtClienteExit(edtCliente);
}

// ------------------------------------------------------------------ detail

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner)
    : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    SetCaption(S("Detalhes Solicitação de Limite de Crédito"));
    SetClientWidth(640);
    SetClientHeight(420);
    // Left without a dataset here. DadosCliente and FormShow attach the list's table, so the bound
    // controls stay empty until then.
    DS_Solicitacao = Make<TDataSource>(this, QStringLiteral("DS_Solicitacao"));
    Q_Situacao_Cliente = Make<TQuery>(this, QStringLiteral("Q_Situacao_Cliente"));
    Q_Situacao_Cliente->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Situacao_Cliente->SQL().SetText(S(kSituacaoCliente));
    Q_Situacao_Cliente->AfterOpen = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen);
    DS_Situacao_Cliente = Make<TDataSource>(this, QStringLiteral("DS_Situacao_Cliente"));
    DS_Situacao_Cliente->SetDataSet(Q_Situacao_Cliente);

    auto* corpo = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    corpo->SetAlign(alClient);
    corpo->SetBevelOuter(bvNone);
    corpo->SetCaption(QString());
    Rotulo(this, corpo, S("Cliente"), {8, 12, 60, 13});
    DBE_Codigo = Make<TDBEdit>(this, corpo, QStringLiteral("DBE_Codigo"), {96, 8, 80, 21});
    DBE_Codigo->SetDataSource(DS_Solicitacao);
    DBE_Codigo->SetDataField(QStringLiteral("CODIGO_CLIENTE"));
    B_ProcuraCliente = Make<TSpeedButton>(this, corpo, QStringLiteral("B_ProcuraCliente"), {178, 8, 22, 21});
    B_ProcuraCliente->SetCaption(QStringLiteral("..."));
    B_ProcuraCliente->SetFlat(true);
    lblCNPJ = Rotulo(this, corpo, QStringLiteral("CNPJ "), {8, 38, 84, 13});
    DBT_CNPJ = Texto(this, corpo, "DBT_CNPJ", DS_Solicitacao, "CGC", {96, 38, 200, 15});
    lblRazaoSocial = Rotulo(this, corpo, S("Razão Social "), {8, 58, 84, 13});
    DBT_RazaoSocial = Texto(this, corpo, "DBT_RazaoSocial", DS_Solicitacao, "RAZAO_SOCIAL", {96, 58, 300, 15});
    Rotulo(this, corpo, QStringLiteral("Nome Fantasia"), {8, 78, 84, 13});
    DBT_NomeFantasia = Texto(this, corpo, "DBT_NomeFantasia", DS_Solicitacao, "NOME_FANTAZIA", {96, 78, 300, 15});
    Rotulo(this, corpo, QStringLiteral("Limite Solicitado"), {8, 102, 90, 13});
    DBE_LimiteSolicitado = Make<TDBEdit>(this, corpo, QStringLiteral("DBE_LimiteSolicitado"), {96, 98, 110, 21});
    DBE_LimiteSolicitado->SetDataSource(DS_Solicitacao);
    DBE_LimiteSolicitado->SetDataField(QStringLiteral("VALOR_SOLICITADO"));
    Rotulo(this, corpo, QStringLiteral("Motivo"), {8, 128, 60, 13});
    DBM_Motivo = Make<TDBMemo>(this, corpo, QStringLiteral("DBM_Motivo"), {96, 126, 300, 60});
    DBM_Motivo->SetDataSource(DS_Solicitacao);
    DBM_Motivo->SetDataField(QStringLiteral("MOTIVO"));
    DBM_Motivo->SetMaxLength(128);

    gbEstaSolicitacao = Make<TGroupBox>(this, corpo, QStringLiteral("gbEstaSolicitacao"), {408, 4, 224, 182});
    gbEstaSolicitacao->SetCaption(S("Esta Solicitação"));
    // Each entry also holds the address of the member that receives the control, so the loop both
    // creates the text and stores its pointer. The rows start at 20 and go down by 24: 20, 44, 68,
    // 92 and 116.
    const struct {
        const char* rotulo;
        const char* nome;
        const char* campo;
        TDBText** t;
    } esta[] = {{"Situação", "DBT_Situacao", "INFO_SITUACAO", &DBT_Situacao},
                {"Usuário", "DBT_User", "USUARIO", &DBT_User},
                {"Data", "DBT_DataUser", "DATA", &DBT_DataUser},
                {"Aprovado por", "DBT_AprovadoPor", "USUARIO_APROVACAO", &DBT_AprovadoPor},
                {"Origem", "DBT_Origem", "ORIGEM_SOLICITACAO", &DBT_Origem}};
    int y = 20;
    for (const auto& e : esta) {
        Rotulo(this, gbEstaSolicitacao, S(e.rotulo), {8, y, 74, 13});
        *e.t = Texto(this, gbEstaSolicitacao, e.nome, DS_Solicitacao, e.campo, {84, y, 134, 15});
        y += 24;
    }
    // Must stay after the loop, which is where DBT_Situacao gets its value.
    DBT_Situacao->Font()->SetStyle(TFontStyles() << fsBold);

    gbSituacaoCliente = Make<TGroupBox>(this, corpo, QStringLiteral("gbSituacaoCliente"), {8, 194, 624, 150});
    gbSituacaoCliente->SetCaption(S("Situação do Cliente"));
    Rotulo(this, gbSituacaoCliente, QStringLiteral("Cliente"), {150, 19, 100, 13})->SetAlignment(taRightJustify);
    lblRede = Rotulo(this, gbSituacaoCliente, QStringLiteral("Rede"), {262, 19, 100, 13});
    lblRede->SetAlignment(taRightJustify);
    // Each row shows a client field and a network field. Only the order limit has a separate
    // column for the network; the other five rows bind the same field on both sides.
    const struct {
        const char* rotulo;
        const char* campoCliente;
        const char* campoRede;
    } linhas[] = {{"Limite Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
                  {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
                  {"Limite p/ Pedido", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
                  {"Débito", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO"},
                  {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
                  {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"}};
    // Rows start again at 32 inside the new box and step by 16. After six rows y is 128, which
    // puts the status line below them at 132.
    y = 32;
    int i = 0;
    for (const auto& l : linhas) {
        Rotulo(this, gbSituacaoCliente, S(l.rotulo), {8, y, 130, 13});
        // The index keeps component names unique within the form, DBT_Cliente0 to DBT_Cliente5.
        // The temporary byte array lives until the end of the whole statement, so the pointer from
        // constData stays valid while Texto copies the name.
        auto* c = Texto(this, gbSituacaoCliente, QStringLiteral("DBT_Cliente%1").arg(i).toLatin1().constData(),
                        DS_Situacao_Cliente, l.campoCliente, {150, y, 100, 13});
        c->SetAlignment(taRightJustify);
        auto* r = Texto(this, gbSituacaoCliente, QStringLiteral("DBT_Rede%1").arg(i).toLatin1().constData(),
                        DS_Situacao_Cliente, l.campoRede, {262, y, 100, 13});
        r->SetAlignment(taRightJustify);
        // Kept so that FormShow can hide or show the network column as a whole, together with
        // lblRede.
        colunaRede.push_back(r);
        y += 16;
        ++i;
    }
    Rotulo(this, gbSituacaoCliente, S("Situação"), {8, y + 4, 60, 13});
    DBT_SituacaoCliente = Texto(this, gbSituacaoCliente, "DBT_SituacaoCliente", DS_Situacao_Cliente, "DESCRICAO_SITUACAO",
                                {150, y + 4, 300, 13});

    FirstTabField = DBE_Codigo;
    DBE_Codigo->OnExit = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit);
    B_ProcuraCliente->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick);
    B_Grava->OnClick = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick);
    OnShow = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow);
    OnClose = Method(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose);
}

// Same guard as in the list form. Once the pointer is null, the list's FormCreate creates a new
// detail form.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe() {
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this) F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

// Switches both controls together, so that neither stays usable when the other is off.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::HabilitaNovo(bool v) {
    B_Novo->SetEnabled(v);
    Novo1->SetEnabled(v);
}

// Opens a new request for a given client on behalf of another screen. MainTable is set first
// because DBE_CodigoExit works on it, and the list must be open before Append. The origin is
// written after Append, since AfterInsert has just set it to "MA"; passing "TE", for example,
// makes the list show "Telemarketing". The client is fixed by the caller, so its controls are
// locked until FormClose.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente) {
    TQuery* lista = F_Solicita_Alteracao_Limite_Credito->MainTable;
    MainTable = lista;
    DS_Solicitacao->SetDataSet(lista);
    F_Solicita_Alteracao_Limite_Credito->AbreLista();
    lista->Append();
    lista->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(ACodigoCliente);
    lista->FieldByName(QStringLiteral("ORIGEM"))->SetAsString(AOrigem);
    DBE_CodigoExit(DBE_Codigo);
    HabilitaNovo(false);
    DBE_Codigo->SetEnabled(false);
    B_ProcuraCliente->SetEnabled(false);
    ShowModal();
    // Closing without saving leaves the appended row pending, and this discards it. After a save
    // the row is no longer in insert state and nothing is cancelled.
    if (Editando(lista)) lista->Cancel();
}

// "F" is a person, identified by CPF, and "J" a company, identified by CNPJ. Any other value,
// including empty, leaves labels and mask as they were. The 0 in the mask keeps the punctuation
// out of the stored value: 12345678901 reads 123.456.789-01 but remains eleven digits.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::RotulosPorPessoa(const QString& tipoPessoa) {
    TField* cgc = Campo(MainTable, "CGC");
    if (tipoPessoa == QStringLiteral("F")) {
        lblCNPJ->SetCaption(QStringLiteral("CPF "));
        lblRazaoSocial->SetCaption(QStringLiteral("Nome "));
        if (cgc) cgc->SetEditMask(QStringLiteral("999.999.999-99;0;_"));
    } else if (tipoPessoa == QStringLiteral("J")) {
        lblCNPJ->SetCaption(QStringLiteral("CNPJ "));
        lblRazaoSocial->SetCaption(S("Razão Social "));
        if (cgc) cgc->SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    }
}

// Prepares the form for the row it is given, whose state decides what can be changed: a row in
// edit state has its client locked, a new one does not. The client's credit figures are queried
// here, so a client set before the form opens, as DadosCliente does, has its figures on screen
// from the start.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TDataSet* m = MainTable;
    DS_Solicitacao->SetDataSet(m);
    Q_Situacao_Cliente->Close();
    if (m && m->State() == dsEdit) {
        if (gbSituacaoCliente->CanFocus()) gbSituacaoCliente->SetFocus();
        DBE_Codigo->SetEnabled(false);
        B_ProcuraCliente->SetEnabled(false);
        HabilitaNovo(false);
        // An approved request opens for reading only: amount, reason and saving are all switched
        // off.
        if (m->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("A")) {
            DBE_LimiteSolicitado->SetEnabled(false);
            DBM_Motivo->SetEnabled(false);
            B_Grava->SetEnabled(false);
        }
    }
    RotulosPorPessoa(m ? m->FieldByName(QStringLiteral("TIPO_PESSOA"))->AsString() : QString());
    // A row without a client gives 0 here.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetAsFloat(m ? m->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat() : 0);
    // No order is involved, so no category is chosen. When no category has number 0, the subquery
    // gives null and the tolerance becomes 0.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(0);
    Q_Situacao_Cliente->Open();
    const bool pendente = m && m->FieldByName(QStringLiteral("INFO_SITUACAO"))->AsString() == QStringLiteral("Pendente");
    DBT_Situacao->Font()->SetColor(pendente ? clRed : clNavy);
    // The network column makes sense only for a client with a head office. The empty test comes
    // first, so that no field of a missing row is read.
    const bool rede = !Q_Situacao_Cliente->IsEmpty() && !Q_Situacao_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ"))->IsNull();
    lblRede->SetVisible(rede);
    for (TDBText* t : colunaRede) t->SetVisible(rede);
    // False when the edit branch above has disabled the field, in which case the focus stays where
    // that branch put it.
    if (DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
    if (m && m->State() == dsBrowse) DBE_CodigoExit(DBE_Codigo);
    Formato(m, "VALOR_SOLICITADO", "###,###,##0.00");
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(TDataSet* DataSet) {
    for (const char* c : {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE",
                          "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"})
        Formato(DataSet, c, "#,###,###,##0.00");
}

// Refreshes the client data shown for the code now in the row. Besides running on leaving the
// field, it is called directly whenever code sets the client. An unknown code clears the four
// fields without a message. The query is a local object with no owner and is freed on return.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TObject*) {
    TDataSet* m = MainTable;
    if (!m) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kCliente));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(m->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat());
    q.Open();
    // Fields can be written only in edit or insert state, so a row that is just being browsed is
    // switched to edit first.
    if (m->State() == dsBrowse) m->Edit();
    for (const char* c : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"}) {
        TField* f = m->FieldByName(QString::fromLatin1(c));
        if (q.IsEmpty()) f->Clear();
        else f->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
    }
    RotulosPorPessoa(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_PESSOA"))->AsString());
}

// Does the same as typing a code: the row must be in an editable state before the value is set,
// and setting it does not fire OnExit, so the client data is refreshed by hand.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TObject*) {
    const Variant v = PesquisaClienteSolicitacao();
    if (VarIsNull(v) || !v.isValid()) return;
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(v);
    DBE_CodigoExit(DBE_Codigo);
}

// After the base class has done its part, a row still in insert state is saved here. The order is
// fixed: Post moves the row into the cache, ApplyUpdates sends it through kInsert, and
// CommitUpdates then clears the cache so that it is not sent again.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(TObject* Sender) {
    TF_DetailGrid5::B_GravaClick(Sender);
    TQuery* m = MainTable;
    if (m && m->State() == dsInsert) {
        m->Post();
        m->ApplyUpdates();
        m->CommitUpdates();
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    // caNone means the form stays open, so the locks for the current request must remain.
    if (Action == caNone) return;
    // Undoes what FormShow and DadosCliente disabled. The same instance serves the next request,
    // which would otherwise open with the locks of this one, for example those of an approved
    // request.
    DBE_Codigo->SetEnabled(true);
    B_ProcuraCliente->SetEnabled(true);
    B_ProcuraCliente->SetVisible(true);
    HabilitaNovo(true);
    DBE_LimiteSolicitado->SetEnabled(true);
    DBM_Motivo->SetEnabled(true);
    B_Grava->SetEnabled(true);
}

} // namespace kaldo
