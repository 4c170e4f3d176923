/*
 * Carries one pending row of CTE_INUTILIZACAO from the panel to the document server and, once the
 * reply is accepted, into the database. The constructor builds datasets and controls; FormShow
 * opens them, starts the row and settles the issuer. B_GravaClick confirms, inutiliza checks the
 * fields, inutilizarFaixaCTe posts the request, and validaRetornoInutilizacao stores the row and
 * starts the next. The issuer lives twice, as a code in edtEmitente and as an id in the row;
 * edtEmitenteExit turns the first into the second.
 */
#include "edoc/dialogs/U_Inutilizacao_CTe.h"

#include "core/U_Base64.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/dialogs/U_Inutilizacao_Comum.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

#include <QUrl>

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Inutilizacao_CTe* F_Inutilizacao_CTe = nullptr;

namespace {

// File-level, so shared by all instances of the form. Q_inutilizacaoCTeBeforePost reads it to
// decide whether the company stays in the stored row.
double gEmitenteDefault = 0;
// Both are set by validaRetornoInutilizacao before the row is stored, so they hold the server's
// answer even when the storing fails. They outlive the form and are empty until a first reply is
// accepted.
QString gProtocolo, gRetorno;

// The form owns the query and frees it. It comes back closed: parameters are bound and the query
// is opened by the methods that use it.
TQuery* Consulta(TF_Inutilizacao_CTe* f, const QString& nome, const QString& sql) {
    auto* q = new TQuery(f);
    q->SetName(nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

TDataSource* Fonte(TF_Inutilizacao_CTe* f, const QString& nome, TQuery* q) {
    auto* ds = new TDataSource(f);
    ds->SetName(nome);
    ds->SetDataSet(q);
    return ds;
}

// The carrier entities that issue CT-e.
const char* kEmitentes = "KALDO_VEN.ENTIDADE e WHERE EXISTS (SELECT 1 FROM KALDO_VEN.TRANSPORTADORA t "
                         "WHERE t.id_entidade = e.id_entidade AND t.gerar_conhecimento_transporte = 1)";

// Runs a query with one named parameter and answers the first column of its first row, or a null
// Variant when there is no row. Callers tell "not found" by VarIsNull.
Variant Valor(const QString& sql, const QString& parametro, const Variant& valor) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? Variant() : q.Fields().Fields(0)->Value();
}

} // namespace

double TF_Inutilizacao_CTe::emitenteDefault() { return gEmitenteDefault; }
QString TF_Inutilizacao_CTe::protocolo() { return gProtocolo; }
QString TF_Inutilizacao_CTe::retorno() { return gRetorno; }

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* owner) : TF_DetailGrid5(owner) {
    // A new screen knows no default issuer until it derives one.
    gEmitenteDefault = 0;
    SetName(QStringLiteral("F_Inutilizacao_CTe"));
    SetCaption(QStringLiteral("Inutilização CTe"));
    SetClientWidth(720);
    SetClientHeight(440);
    // There is no "new" action for the user: the form itself starts a row in FormShow and again
    // after each accepted range.
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Inutilizar"));
    B_Grava->SetHint(QStringLiteral("Inutiliza faixa de numeração"));
    B_Grava->OnClick = Method(this, &TF_Inutilizacao_CTe::B_GravaClick);

    Q_Empresa = Consulta(this, QStringLiteral("Q_Empresa"), QStringLiteral(R"(SELECT e.codigo_empresa "Empresa",
       '(' || to_char(e.codigo_empresa, '00') || ') ' || e.razao_social "Razão Social"
  FROM KALDO_FIS.EMPRESA e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM KALDO.EMPRESAS_PERMITIDAS p)
 ORDER BY 2)"));
    DS_Empresa = Fonte(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    // The form gives id_cte_inutilizacao no value before opening. Equality with null matches no
    // row, so the dataset opens empty and Edit on it begins an insert. RAZAO_SOCIAL, NOME and CNPJ
    // come from the joins and are not part of the INSERT below.
    Q_inutilizacaoCTe = Consulta(this, QStringLiteral("Q_inutilizacaoCTe"), QStringLiteral(R"(SELECT i.id_cte_inutilizacao, i.serie, i.numero_inicial, i.numero_final,
       i.data_criacao, i.usuario_criacao, substr(i.motivo, 1, 60) motivo, i.codigo_empresa, i.numero_protocolo,
       i.id_entidade_emit, e.razao_social, en.razao_social nome, KALDO.SO_NUMERO(en.cpf_cnpj) cnpj
  FROM KALDO_FIS.CTE_INUTILIZACAO i
  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = i.codigo_empresa
  LEFT JOIN KALDO_VEN.ENTIDADE en ON en.id_entidade = i.id_entidade_emit
 WHERE i.id_cte_inutilizacao = :id_cte_inutilizacao)"));
    // With cached updates a Post stays in memory; the row reaches the table only through
    // ApplyUpdates in GravarInutilizacao, after the server has accepted the range.
    Q_inutilizacaoCTe->SetCachedUpdates(true);
    upd_inutilizacaoCTe = new TUpdateSQL(this);
    upd_inutilizacaoCTe->SetName(QStringLiteral("upd_inutilizacaoCTe"));
    // Only the insert statement is given, so this dataset adds rows and does not change or delete
    // stored ones. Creation date and user are taken from the database session, not from the row's
    // fields.
    upd_inutilizacaoCTe->InsertSQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_FIS.CTE_INUTILIZACAO
  (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa,
   numero_protocolo, id_entidade_emit)
VALUES
  (:id_cte_inutilizacao, :serie, :numero_inicial, :numero_final, LOCALTIMESTAMP(0), upper(session_user), :motivo,
   :codigo_empresa, :numero_protocolo, :id_entidade_emit))"));
    Q_inutilizacaoCTe->SetUpdateObject(upd_inutilizacaoCTe);
    Q_inutilizacaoCTe->AfterInsert = Method(this, &TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert);
    Q_inutilizacaoCTe->BeforePost = Method(this, &TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost);
    // Not the base editor's table: closing never offers to save a range the
    // server has not accepted.
    MainTable = nullptr;
    DS_inutilizacaoCTe = Fonte(this, QStringLiteral("DS_inutilizacaoCTe"), Q_inutilizacaoCTe);
    DS_inutilizacaoCTe->SetAutoEdit(true);
    // Feeds the history grid: the issuer's ranges that carry a protocol, newest first, with the id
    // deciding between rows of the same second.
    Q_Inutilizacoes = Consulta(this, QStringLiteral("Q_Inutilizacoes"), QStringLiteral(R"(SELECT i.*, substr(i.motivo, 1, 250) motivo_formatado
  FROM KALDO_FIS.CTE_INUTILIZACAO i
 WHERE i.id_entidade_emit = :id_entidade_emit
   AND i.numero_protocolo IS NOT NULL
 ORDER BY i.data_criacao DESC, i.id_cte_inutilizacao DESC)"));
    DS_Inutilizacoes = Fonte(this, QStringLiteral("DS_Inutilizacoes"), Q_Inutilizacoes);
    Q_BuscaEntidade = Consulta(this, QStringLiteral("Q_BuscaEntidade"), QStringLiteral(R"(SELECT KALDO.SO_NUMERO(e.cpf_cnpj) cnpj, e.razao_social nome
  FROM KALDO_VEN.ENTIDADE e
 WHERE e.id_entidade = :id_entidade)"));

    Panel1 = new TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(140);
    Panel1->SetCaption(QString());
    RotuloInutilizacao(this, Panel1, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), 8, 6);
    DBLookupComboBox1 = new TDBLookupComboBox(this);
    DBLookupComboBox1->SetName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetParent(Panel1);
    DBLookupComboBox1->SetBounds(8, 22, 340, 21);
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("Empresa"));
    DBLookupComboBox1->SetListField(QStringLiteral("Razão Social"));
    DBLookupComboBox1->OnCloseUp = Method(this, &TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp);
    RotuloInutilizacao(this, Panel1, QStringLiteral("lblEmitenteCaption"), QStringLiteral("Emitente"), 356, 6);
    edtEmitente = new TNumEdit(this);
    edtEmitente->SetName(QStringLiteral("edtEmitente"));
    edtEmitente->SetParent(Panel1);
    edtEmitente->SetBounds(356, 22, 70, 21);
    edtEmitente->SetDecimals(0);
    edtEmitente->OnExit = Method(this, &TF_Inutilizacao_CTe::edtEmitenteExit);
    edtEmitente->OnKeyDown = Method(this, &TF_Inutilizacao_CTe::edtEmitenteKeyDown);
    sbEmitente = new TSpeedButton(this);
    sbEmitente->SetName(QStringLiteral("sbEmitente"));
    sbEmitente->SetParent(Panel1);
    sbEmitente->SetBounds(428, 22, 23, 21);
    sbEmitente->SetCaption(QStringLiteral("..."));
    sbEmitente->OnClick = Method(this, &TF_Inutilizacao_CTe::sbEmitenteClick);
    lblEmitente = RotuloInutilizacao(this, Panel1, QStringLiteral("lblEmitente"), QString(), 456, 25);
    RotuloInutilizacao(this, Panel1, QStringLiteral("Label1"), QStringLiteral("Série"), 8, 50);
    DBEdit1 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit1"), DS_inutilizacaoCTe, QStringLiteral("SERIE"), 8, 66, 50);
    RotuloInutilizacao(this, Panel1, QStringLiteral("Label2"), QStringLiteral("Faixa Inicial"), 66, 50);
    DBEdit2 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit2"), DS_inutilizacaoCTe, QStringLiteral("NUMERO_INICIAL"), 66, 66, 90);
    RotuloInutilizacao(this, Panel1, QStringLiteral("Label3"), QStringLiteral("Faixa Final"), 164, 50);
    DBEdit3 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit3"), DS_inutilizacaoCTe, QStringLiteral("NUMERO_FINAL"), 164, 66, 90);
    RotuloInutilizacao(this, Panel1, QStringLiteral("Label4"), QStringLiteral("Motivo"), 8, 92);
    DBEdit4 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit4"), DS_inutilizacaoCTe, QStringLiteral("MOTIVO"), 8, 108, 700);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_Inutilizacoes);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("SERIE"), QStringLiteral("Série"), 45);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_INICIAL"), QStringLiteral("Faixa Inicial"), 75);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_FINAL"), QStringLiteral("Faixa Final"), 75);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("Motivo"), 200)
        ->SetPropertiesClass<TcxMemoProperties>();
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data"), 110);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo"), 110);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 70);

    IdHTTP1 = ClienteInutilizacao(this);
    OnShow = Method(this, &TF_Inutilizacao_CTe::FormShow);
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() {
    // Cleared only when the global points at this instance, so destroying a second form does not
    // drop the pointer to the first.
    if (F_Inutilizacao_CTe == this) F_Inutilizacao_CTe = nullptr;
}

void TF_Inutilizacao_CTe::gerenciaChamadaInutilizacao(double, double) {}

// The order matters. The row's dataset must be open before Edit, and the company list before its
// key is chosen, because setarEmitenteDefault reads that key to find the issuer.
void TF_Inutilizacao_CTe::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_inutilizacaoCTe->Close();
    Q_inutilizacaoCTe->Open();
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    Q_inutilizacaoCTe->Edit();
    if (!Q_inutilizacaoCTe->FieldByName(QStringLiteral("id_entidade_emit"))->IsNull()) atualizaGrid();
    // The handed-over issuer is an entity code, not an id. Setting the edit from code does not
    // make the user leave it, so the exit handler is called directly to resolve the id, the name
    // and the grid.
    if (emitenteInicial > 0) {
        edtEmitente->SetValue(emitenteInicial);
        edtEmitenteExit(edtEmitente);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    } else {
        setarEmitenteDefault();
    }
}

// The key is drawn when the insert begins, not when the row is stored, so the row already has its
// id while the user is typing.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert(TDataSet*) {
    Q_inutilizacaoCTe->FieldByName(QStringLiteral("id_cte_inutilizacao"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIS.SQ_CTE_INUTILIZACAO")));
}

// Runs inside the Post of GravarInutilizacao, when the server has already answered. The request
// used the company from the combo box, so clearing the field affects the stored row alone.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost(TDataSet*) {
    // Without a carrier of its own the company is not recorded.
    if (gEmitenteDefault == 0) Q_inutilizacaoCTe->FieldByName(QStringLiteral("codigo_empresa"))->Clear();
}

// Finds the carrier entity whose CNPJ, digits only, equals that of the selected company; the
// lowest id_entidade wins when several match.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
    gEmitenteDefault = 0;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT e.id_entidade, e.codigo_entidade FROM ") + QLatin1String(kEmitentes) +
                    QStringLiteral(" AND KALDO.SO_NUMERO(e.cpf_cnpj) = (SELECT KALDO.SO_NUMERO(f.cgc) FROM KALDO_FIS.EMPRESA f"
                                   " WHERE f.codigo_empresa = :codigo_empresa) ORDER BY e.id_entidade"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(DBLookupComboBox1->KeyValue());
    q.Open();
    // No carrier matches: gEmitenteDefault stays 0, and the issuer already in the row and in the
    // edit is left as it was.
    if (q.IsEmpty()) return;
    TQuery* r = Q_inutilizacaoCTe;
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("id_entidade_emit"))->SetValue(q.FieldByName(QStringLiteral("id_entidade"))->Value());
    gEmitenteDefault = q.FieldByName(QStringLiteral("id_entidade"))->AsFloat();
    // The edit holds entity codes, as its exit handler reads it.
    if (edtEmitente->Value() == 0) edtEmitente->SetValue(q.FieldByName(QStringLiteral("codigo_entidade"))->AsFloat());
    // Resolves the issuer again from the edit's code, so a code already typed wins over the
    // default. With 12 in the edit, the row ends with entity code 12, while gEmitenteDefault still
    // holds the company's own carrier.
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(TObject*) {
    // Reloaded first because setarEmitenteDefault returns early, without touching the grid, when
    // the company has no carrier.
    atualizaGrid();
    setarEmitenteDefault();
}

// Reloads the history for the issuer now in the row, so the row's id_entidade_emit must be set
// before the call. A null issuer matches nothing and empties the grid.
void TF_Inutilizacao_CTe::atualizaGrid() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName(QStringLiteral("id_entidade_emit"))
        .SetValue(Q_inutilizacaoCTe->FieldByName(QStringLiteral("id_entidade_emit"))->Value());
    Q_Inutilizacoes->Open();
}

// Turns the typed entity code into the row's id_entidade_emit and NOME, looking only among
// entities that issue CT-e. An unknown code leaves the id null, which inutiliza later refuses.
// Other methods also call this directly after they change the code.
void TF_Inutilizacao_CTe::edtEmitenteExit(TObject*) {
    const QString sql = QStringLiteral("SELECT e.id_entidade, e.razao_social FROM ") + QLatin1String(kEmitentes) +
                        QStringLiteral(" AND e.codigo_entidade = :codigo ORDER BY e.id_entidade");
    const Variant codigo = edtEmitente->Value();
    // The same lookup text is wrapped as a derived table twice, once for the name and once for the
    // id, since Valor answers a single column.
    if (edtEmitente->Value() != 0)
        lblEmitente->SetCaption(VarToStr(Valor(QStringLiteral("SELECT razao_social FROM (") + sql + QStringLiteral(") x"),
                                               QStringLiteral("codigo"), codigo)));
    const Variant id = Valor(QStringLiteral("SELECT id_entidade FROM (") + sql + QStringLiteral(") x"), QStringLiteral("codigo"), codigo);
    TQuery* r = Q_inutilizacaoCTe;
    // Edit is called only from browse state; a row already being inserted or edited keeps its
    // state and its typed values.
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("id_entidade_emit"))->SetValue(id);
    r->FieldByName(QStringLiteral("nome"))
        ->SetValue(VarIsNull(id) ? Variant() : BuscaValorCampo(QStringLiteral("KALDO_VEN.ENTIDADE"), QStringLiteral("razao_social"),
                                                                QStringLiteral("id_entidade"), id));
    // For code 0 the name lookup above is skipped, so this is what removes the previous issuer's
    // name from the label.
    if (VarIsNull(id)) lblEmitente->SetCaption(QString());
    atualizaGrid();
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) sbEmitente->Click();
}

// Lets the user pick an issuer. The application's shared search form is used when it exists;
// otherwise one is created here and destroyed by the unique_ptr on return.
void TF_Inutilizacao_CTe::sbEmitenteClick(TObject*) {
    if (edtEmitente->CanFocus()) edtEmitente->SetFocus();
    std::unique_ptr<TF_PesquisaGlobal5> proprio;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        proprio.reset(CreateForm<TF_PesquisaGlobal5>(this));
        pesquisa = proprio.get();
    }
    const Variant id = pesquisa->Open(QStringLiteral("SELECT e.codigo_entidade \"Emitente\", e.razao_social \"Razão Social\", "
                                                     "e.id_entidade \"ID\" FROM ") +
                                          QLatin1String(kEmitentes) + QStringLiteral(" ORDER BY e.razao_social"),
                                      3, 2, 0, pgWordSearch);
    // The search answers an id_entidade, while the edit shows codes, so the code is looked up
    // before the edit is filled.
    if (!VarIsNull(id)) {
        TQuery* r = Q_inutilizacaoCTe;
        if (r->State() == dsBrowse) r->Edit();
        r->FieldByName(QStringLiteral("id_entidade_emit"))->SetValue(id);
        edtEmitente->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.ENTIDADE"), QStringLiteral("codigo_entidade"),
                                              QStringLiteral("id_entidade"), id)
                                  .toDouble());
    }
    // Runs after a cancelled search too, and then just resolves the code already in the edit.
    // After a choice it derives the id again from the code and refreshes name and grid.
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::B_GravaClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes)
        inutiliza();
}

// Checks the row in a fixed order, stops at the first failure, and then hands the range to
// inutilizarFaixaCTe. Nothing is sent or stored before all checks pass.
void TF_Inutilizacao_CTe::inutiliza() {
    TQuery* q = Q_inutilizacaoCTe;
    // Null and blank-only values both count as empty.
    auto vazio = [q](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty(); };
    // Abort raises EAbort, so control does not come back after a refusal; the checks below rely on
    // this and need no return.
    auto recusa = [](const QString& texto, TMsgDlgType tipo = mtError) {
        MessageDlg(texto, tipo, mbOKOnly);
        Abort();
    };
    // Must come first, because the later checks read fields of the open dataset.
    if (!q->Active()) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (vazio("numero_inicial")) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (vazio("numero_final")) recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"));
    if (vazio("serie")) recusa(QStringLiteral("O Campo Série deve ser preenchido!"));
    if (vazio("id_entidade_emit")) recusa(QStringLiteral("O Emitente deve ser preenchido!"));
    // Equal ends are accepted: 10 to 10 voids a single number, while 10 to 9 is refused.
    if (q->FieldByName(QStringLiteral("numero_final"))->AsFloat() < q->FieldByName(QStringLiteral("numero_inicial"))->AsFloat())
        recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), mtWarning);
    // Measures the edit's text with its blanks: 14 characters are refused, 15 pass. The same text
    // is sent to the server, whereas the stored row takes the MOTIVO field.
    if (DBEdit4->Text().size() < 15) recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
    const Variant empresa = DBLookupComboBox1->KeyValue();
    if (q->State() == dsBrowse) q->Edit();
    q->FieldByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    try {
        inutilizarFaixaCTe(q->FieldByName(QStringLiteral("numero_inicial"))->AsString(),
                           q->FieldByName(QStringLiteral("numero_final"))->AsString(), empresa.toDouble(),
                           q->FieldByName(QStringLiteral("serie"))->AsString(), DBEdit4->Text());
    } catch (const EAbort&) {
        // EAbort must be caught before Exception, its base: the user has already seen a message,
        // and wrapping it would turn a silent stop into a second error.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + e.Message());
    }
}

// Reads the issuer's CNPJ, prepares the connection, posts the range and passes the reply to the
// two validators. Missing parameters end in Abort; invalid credentials or host raise an exception
// that inutiliza wraps.
void TF_Inutilizacao_CTe::inutilizarFaixaCTe(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                                             const QString& motivo) {
    Q_BuscaEntidade->Close();
    Q_BuscaEntidade->ParamByName(QStringLiteral("id_entidade"))
        .SetValue(Q_inutilizacaoCTe->FieldByName(QStringLiteral("id_entidade_emit"))->Value());
    Q_BuscaEntidade->Open();
    const QString cnpj = Q_BuscaEntidade->FieldByName(QStringLiteral("cnpj"))->AsString();
    TConexaoInutilizacao c;
    // ConectarInutilizacao replaces an empty CNPJ by the company's own. A single blank keeps an
    // issuer without CNPJ from being presented as the company.
    if (!ConectarInutilizacao(IdHTTP1, empresa, cnpj.isEmpty() ? QStringLiteral(" ") : cnpj, c)) {
        MessageDlg(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa, 'g', 15) +
                       QStringLiteral("! Por Favor verifique!"),
                   mtError, mbOKOnly);
        Abort();
    }
    // From here on an error other than EAbort, including one while storing, is shown to the user
    // and not passed on, so inutiliza returns normally.
    try {
        ServerURL = c.url;
        const QList<QPair<QString, QString>> pares = {{QStringLiteral("Ano"), c.ano},           {QStringLiteral("cnpj"), cnpj},
                                                      {QStringLiteral("Serie"), serie},         {QStringLiteral("CTIni"), inicial},
                                                      {QStringLiteral("CTFin"), final_},        {QStringLiteral("Justificativa"), motivo}};
        QStringList linhas;
        QList<QPair<QString, QString>> campos;
        // Each pair goes out twice: as a percent-encoded form field and as a line of the text sent
        // in "arquivo". Series 1 and range 10 to 12 give the lines Serie=1, CTIni=10 and CTFin=12,
        // each ended by CR LF.
        for (const auto& p : pares) {
            linhas << p.first + QLatin1Char('=') + p.second;
            campos << qMakePair(p.first, QString::fromLatin1(QUrl::toPercentEncoding(p.second)));
        }
        // Base64 can contain "+", "/" and "=", which have their own meaning in form data, so the
        // encoded text is percent-encoded as well.
        campos << qMakePair(QStringLiteral("arquivo"),
                            QString::fromLatin1(QUrl::toPercentEncoding(CodificaBase64(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))));
        const QString r = IdHTTP1->Post(ServerURL + QStringLiteral("/DorivezOZUZud/cte/inutiliza"), campos);
        // Throws on a refused reply, which keeps the next call from storing a range the server did
        // not accept.
        validaException(r);
        validaRetornoInutilizacao(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + e.Message(), mtError, mbOKOnly);
    }
}

void TF_Inutilizacao_CTe::validaException(const QString& retorno) { ValidaExceptionInutilizacao(retorno); }

// Expects a reply that validaException has let through. It stores the row under the protocol,
// shows the reply text and prepares the next row.
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno) {
    QString protocolo, r;
    // The second field ends at a blank here.
    LerRetornoInutilizacao(retorno, QLatin1Char(' '), protocolo, r);
    gProtocolo = protocolo;
    gRetorno = r;
    TQuery* q = Q_inutilizacaoCTe;
    // Issuer and name are copied now because closing the dataset below discards the current row.
    const Variant emitente = q->FieldByName(QStringLiteral("id_entidade_emit"))->Value();
    const Variant nome = q->FieldByName(QStringLiteral("nome"))->Value();
    GravarInutilizacao(q, protocolo);
    MessageDlg(r, mtInformation, mbOKOnly);
    // A new record for the same issuer: series, range and reason empty.
    q->Close();
    q->Open();
    // The reopened dataset is empty again, so this starts an insert and
    // Q_inutilizacaoCTeAfterInsert draws a new id. The edit still shows the issuer's code, so only
    // the row's fields need restoring.
    q->Edit();
    q->FieldByName(QStringLiteral("id_entidade_emit"))->SetValue(emitente);
    q->FieldByName(QStringLiteral("nome"))->SetValue(nome);
    atualizaGrid();
}

} // namespace kaldo
