// The title editor's "Instruções" tab, its approval button and its hand-over
// to the instalment generator.
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KALDO.h"
#include "forms/base/C_EntryGrid2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The inner join supplies the instruction's description and flags, while the left joins keep
// instructions that have no remittance or return yet. Each USUARIO subselect takes the latest
// TITULO_PAGAR_APROVACAO record of type 'V' or 'A', and its DATA partner the highest date of the
// same type. OBSERVACAO_MOSTRAR holds the first 250 characters for the grid, and OBSERVACAO keeps
// the full text for editing. Rows created at the same moment are ordered by their key.
constexpr const char* kInstrucoes = R"(SELECT /*PRG #4050*/ IT.DATA, IT.DATA_CRIACAO, IT.CODIGO_INSTRUCAO_COBRANCA, IT.USUARIO, IT.COMPLEMENTO,
       IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.USUARIO_CRIACAO USERNAME, IT.SITUACAO_APROVACAO,
       IT.ID_BOLETIM_OCORRENCIA_DEV, IT.OBSERVACAO, substr(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,
       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO,
       RE.NUMERO_REMESSA, RE.DATA DATA_REMESSA, RT.SEQUENCIAL_RETORNO, RT.DATA DATA_RETORNO,
       (SELECT A.USUARIO FROM KALDO_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V'
         ORDER BY A.DATA DESC LIMIT 1) USUARIO_VISTO,
       (SELECT to_char(max(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KALDO_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') DATA_VISTO,
       (SELECT A.USUARIO FROM KALDO_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A'
         ORDER BY A.DATA DESC LIMIT 1) USUARIO_APROVACAO,
       (SELECT to_char(max(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KALDO_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') DATA_APROVACAO
  FROM KALDO_FIN.INSTRUCAO_TITULO IT
  JOIN KALDO_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
  LEFT JOIN KALDO_FIN.REMESSA RE ON RE.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA
  LEFT JOIN KALDO_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :sequencial
 ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER)";
// Writes just the columns of INSTRUCAO_TITULO; joined fields such as DESCRICAO and the USERNAME
// alias exist for display. A new column that must be saved has to be added both here and to
// kInstrucoes, since the parameters are filled from the dataset's fields.
constexpr const char* kInsereInstrucao = R"(INSERT INTO KALDO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,
  SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)
VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO, :COMPLEMENTO,
  :OBSERVACAO, :DATA_CRIACAO))";
// OBSERVACAO is the one column an update saves, so a change to another field of an existing row
// would not reach the table. The OLD_ prefix binds the key's value from before the edit.
constexpr const char* kAlteraInstrucao = R"(UPDATE KALDO_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER)";
constexpr const char* kExcluiInstrucao = R"(DELETE FROM KALDO_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER)";
// Shared by the post check, the delete check and the delete button. It does not filter on
// VISIVEL_TITULO_RECEBER, so a row whose instruction has since been hidden from titles can still
// be checked.
constexpr const char* kDadosInstrucao = R"(SELECT /*PRG #4050*/ IC.CAMPO_MODIFICACAO, IC.DESCRICAO, IC.ATUALIZA_TITULO,
       KALDO_FIN_PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO
  FROM KALDO_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO)";
// An aggregate without GROUP BY returns one row even when nothing matches, so the caller tests the
// field for null and not the query for empty.
constexpr const char* kUltimaAtualiza = R"(SELECT /*PRG #4050*/ max(IT.DATA_CRIACAO) DATA_CRIACAO
  FROM KALDO_FIN.INSTRUCAO_TITULO IT
  JOIN KALDO_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL AND IC.ATUALIZA_TITULO = 1)";
// A null right reads as 0, and a user name without an employee row gives an empty result;
// b_del_instrucaoClick refuses both.
constexpr const char* kDireitoExcluir = R"(SELECT /*PRG #4050*/ COALESCE(F.PERMITE_EXCLUIR_INSTRUCOES, 0) PERMITE_EXCLUIR_INSTRUCOES
  FROM KALDO_RH.FUNCIONARIO F WHERE F.USERNAME = :USERNAME)";
// Approver and approval date are wiped whatever the new status, so a title that is sent again or
// reopened does not keep its earlier approval.
constexpr const char* kSituacaoAprovacao = R"(UPDATE KALDO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO,
       DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL
 WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE)";

const QString kDevolucao = QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                                          "(Devolução Financeira) para efetuar a manutenção da instrução.");

// Returns a closed query; the caller binds the parameters and opens or executes it. The unique_ptr
// frees it even when Recusa leaves the method by exception.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Ends by raising EAbort, so code after a call can rely on the check having passed. Raised inside
// a BeforePost or BeforeDelete handler, it cancels the post or the delete.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo = mtError) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

bool Editando(TDataSet* t) { return t && (t->State() == dsEdit || t->State() == dsInsert); }
// Acts only on a dataset in browse: a null or closed one is ignored, and one already in edit or
// insert keeps its pending values.
void Edicao(TDataSet* t) {
    if (t && t->State() == dsBrowse) t->Edit();
}
TField* F(TDataSet* t, const char* c) { return t->FieldByName(QString::fromLatin1(c)); }

QString SemPermissao(const QString& descricao) {
    return QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
           QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao +
           QStringLiteral("\".  Por favor, verifique");
}

} // namespace

// Builds the tab on the first page of AbasFuturas and wires it up. That page, b_del_instrucao, the
// approval panel with its text, the two tool bar buttons and the dataset behind DSQ_Titulo_Receber
// must exist before the call, because they are used here and not created.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaInstrucoes() {
    tsInstrucoes = AbasFuturas.at(0);
    tsInstrucoes->SetName(QStringLiteral("tsInstrucoes"));
    tsInstrucoes->SetTabVisible(true);
    TDataSet* titulo = DSQ_Titulo_Receber->DataSet();

    Q_Instrucao = Make<TQuery>(this, QStringLiteral("Q_Instrucao"));
    Q_Instrucao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Instrucao->SQL().SetText(QString::fromUtf8(kInstrucoes));
    // Posted rows stay in the cache until the updates are applied. The list is a join, so
    // Upd_Instrucao supplies the statements that write to its one updatable table.
    Q_Instrucao->SetCachedUpdates(true);
    Upd_Instrucao = Make<TUpdateSQL>(this, QStringLiteral("Upd_Instrucao"));
    Upd_Instrucao->InsertSQL().SetText(QString::fromUtf8(kInsereInstrucao));
    Upd_Instrucao->ModifySQL().SetText(QString::fromUtf8(kAlteraInstrucao));
    Upd_Instrucao->DeleteSQL().SetText(QString::fromUtf8(kExcluiInstrucao));
    Q_Instrucao->SetUpdateObject(Upd_Instrucao);
    DSQ_Instrucao_Titulo = Make<TDataSource>(this, QStringLiteral("DSQ_Instrucao_Titulo"));
    DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);
    // Typing in a bound control does not open the row for editing by itself; the code has to call
    // Edit, as the detail form does in its exit and search handlers.
    DSQ_Instrucao_Titulo->SetAutoEdit(false);
    // The handlers are attached before the first open, because BeforeOpen binds the query's
    // parameter and AfterOpen sets the button states.
    Q_Instrucao->BeforeOpen = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeOpen);
    Q_Instrucao->AfterOpen = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterOpen);
    Q_Instrucao->AfterScroll = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll);
    Q_Instrucao->AfterInsert = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert);
    Q_Instrucao->BeforePost = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost);
    Q_Instrucao->AfterPost = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost);
    Q_Instrucao->BeforeDelete = Method(this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete);

    auto* barra = Make<TPanel>(this, tsInstrucoes, QStringLiteral("Panel_Instrucao"), {0, 0, 772, 31});
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    auto botao = [&](const char* nome, const char* texto, int left) {
        auto* b = Make<TSpeedButton>(this, barra, QString::fromLatin1(nome), {left, 3, 80, 25});
        b->SetCaption(QString::fromUtf8(texto));
        b->SetFlat(true);
        return b;
    };
    b_add_instrucao = botao("b_add_instrucao", "Adiciona", 4);
    b_mod_Instrucao = botao("b_mod_Instrucao", "Modifica", 86);
    // The button existed before its tab; it moves onto the bar.
    b_del_instrucao->SetParent(barra);
    b_del_instrucao->SetBounds(168, 3, 80, 25);
    b_del_instrucao->SetCaption(QStringLiteral("Exclui"));
    b_del_instrucao->SetFlat(true);

    DBGrid2 = Make<TDBGrid>(this, tsInstrucoes, QStringLiteral("DBGrid2"));
    DBGrid2->SetAlign(alClient);
    DBGrid2->SetDataSource(DSQ_Instrucao_Titulo);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetHint(QStringLiteral("Duplo clique para mostrar a observação"));
    DBGrid2->SetShowHint(true);
    // Each campo must be a column or alias of kInstrucoes. USERNAME therefore shows the creation
    // user's name and not the numeric USUARIO, and OBSERVACAO_MOSTRAR shows the shortened text.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave", 60}, {"DATA", "Data", 110}, {"USERNAME", "Usuário", 90},
                   {"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 60}, {"DESCRICAO", "Descrição", 180},
                   {"COMPLEMENTO", "Complemento", 90}, {"OBSERVACAO_MOSTRAR", "Observação", 200},
                   {"NUMERO_REMESSA", "Remessa", 60}, {"SEQUENCIAL_RETORNO", "Retorno", 60},
                   {"DATA_REMESSA", "Data Remessa", 110}, {"DATA_RETORNO", "Data Retorno", 110},
                   {"USUARIO_VISTO", "Usuário Visto", 90}, {"DATA_VISTO", "Data Visto", 120},
                   {"USUARIO_APROVACAO", "Usuário Aprovação", 110}, {"DATA_APROVACAO", "Data Aprovação", 120},
                   {"DATA_CRIACAO", "Data Criação", 120}};
    for (const auto& c : colunas) {
        TColumn* col = DBGrid2->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid2->OnTitleClick = [](TColumn* coluna) { OrdenaConsultaPorColuna(coluna->Grid(), coluna); };
    DBGrid2->OnDblClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick);

    PopupMenuInstrucao = Make<TPopupMenu>(this, QStringLiteral("PopupMenuInstrucao"));
    AdicionaInstrucao1 = Make<TMenuItem>(this, QStringLiteral("AdicionaInstrucao1"));
    AdicionaInstrucao1->SetCaption(QStringLiteral("Adiciona"));
    AdicionaInstrucao1->SetShortCut(ShortCut(VK_INSERT, TShiftState()));
    // The menu entry and its Insert shortcut go through the button, so a disabled button also
    // blocks the keyboard.
    AdicionaInstrucao1->OnClick = [this](TObject*) {
        if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
    };
    ExcluiInstrucao1 = Make<TMenuItem>(this, QStringLiteral("ExcluiInstrucao1"));
    ExcluiInstrucao1->SetCaption(QStringLiteral("Exclui"));
    ExcluiInstrucao1->SetShortCut(ShortCut(VK_DELETE, TShiftState() << ssCtrl));
    // The button is tested again at the click, although Q_InstrucaoAfterScroll also switches this
    // entry together with it.
    ExcluiInstrucao1->OnClick = [this](TObject*) {
        if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
    };
    PopupMenuInstrucao->Items()->Add(AdicionaInstrucao1);
    PopupMenuInstrucao->Items()->Add(ExcluiInstrucao1);
    DBGrid2->SetPopupMenu(PopupMenuInstrucao);

    b_add_instrucao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick);
    b_mod_Instrucao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick);
    b_del_instrucao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick);

    // The detail form gets both the instruction source and the title's dataset, whose state
    // decides how it treats the date. It is created once and used by the add, modify and delete
    // buttons, and Q_InstrucaoBeforePost reaches into its controls.
    DetalheInstrucao = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this, DSQ_Instrucao_Titulo, titulo);
    F_Titulo_Receber_Novo_Detalhe_Instrucao = DetalheInstrucao;
    GerarParcelas = CreateForm<TF_GerarParcelasContasReceber>(this);
    F_GerarParcelasContasReceber = GerarParcelas;

    // The approval panel's label and the buttons of the tool bar.
    Label36 = Make<TLabel>(this, pnlSituacaoAprovacao, QStringLiteral("Label36"), {8, 4, 70, 13});
    Label36->SetCaption(QStringLiteral("Aprovação"));
    Label36->SetTransparent(true);
    DBTextSituacaoAprovacao->SetBounds(84, 4, 280, 13);
    b_parcela->SetVisible(true);
    B_EnviarAprovacao->SetHint(QStringLiteral("Enviar Título para Aprovação"));
    B_EnviarAprovacao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick);
    b_parcela->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick);

    // The show's list step and its approval step.
    AbreListasInformacao = [this] {
        // Open does nothing on a dataset that is already open, so the list is closed first;
        // BeforeOpen then binds the key of the current title.
        Q_Instrucao->Close();
        Q_Instrucao->Open();
    };
    ControlesAprovacao = [this] { AtualizaControlesAprovacao(); };
    CriaAbasInformacao();
}

// ===================================================================== list events

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeOpen(TDataSet*) {
    // The title's key is read at each open, so after a move to another title the list stays on the
    // old one until it is reopened.
    Q_Instrucao->ParamByName(QStringLiteral("sequencial")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterOpen(TDataSet* DataSet) {
    // Called directly so that the buttons are also set right when the list opens empty.
    Q_InstrucaoAfterScroll(DataSet);
    // The format is applied only if DATA exists and is a date-time field; otherwise the cast gives
    // null and the step is skipped.
    if (auto* d = dynamic_cast<TDateTimeField*>(Q_Instrucao->FindField(QStringLiteral("DATA"))))
        d->SetDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(TDataSet*) {
    const bool vazio = Q_Instrucao->IsEmpty();
    // An instruction may be deleted only while it belongs to neither a remittance nor a return.
    // The empty test comes first, so no field is read without a row.
    const bool exclui = !vazio && F(Q_Instrucao, "SEQUENCIAL_RETORNO")->IsNull() && F(Q_Instrucao, "NUMERO_REMESSA")->IsNull();
    b_del_instrucao->SetEnabled(exclui);
    ExcluiInstrucao1->SetEnabled(exclui);
    bool modifica = !vazio;
    // An unset approval setting is not 0: approved instructions stay locked.
    const Variant aprovacao = BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"));
    // A setting of 0 skips the approval lock. Otherwise a row is locked when it needs approval and
    // is approved: with the setting unset, NECESSITA_APROVACAO 1 and SITUACAO_APROVACAO "A"
    // disable the button, while the same row without "A" can still be modified.
    if (modifica && (VarIsNull(aprovacao) || aprovacao.toDouble() != 0))
        modifica = !(F(Q_Instrucao, "NECESSITA_APROVACAO")->AsFloat() == 1 &&
                     F(Q_Instrucao, "SITUACAO_APROVACAO")->AsString() == QLatin1String("A"));
    b_mod_Instrucao->SetEnabled(modifica);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(TDataSet*) {
    // The server time is read once, so DATA and DATA_CRIACAO start out identical. The delete check
    // later compares DATA_CRIACAO to find the newest instruction.
    const TDateTime agora = DataHoraServidor();
    // The key is taken as the insert starts and not at the post, so the row is already identified
    // while the user fills it in.
    F(Q_Instrucao, "SEQUENCIAL_INSTRUCAO_RECEBER")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_INSTRUCAO_TITULO")));
    F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    F(Q_Instrucao, "USUARIO")->SetAsFloat(CodigoUsuarioAtual());
    // USERNAME is set for the grid alone, as the insert statement saves the numeric USUARIO and
    // not this field.
    F(Q_Instrucao, "USERNAME")->SetAsString(UsuarioAtual());
    F(Q_Instrucao, "DATA")->SetAsDateTime(agora);
    F(Q_Instrucao, "DATA_CRIACAO")->SetAsDateTime(agora);
}

// Last gate before a row is accepted; each refusal raises EAbort, which leaves the row in edit or
// insert so that the user can correct it. The permission is checked here as well as in the detail
// form, because that form checks it only when the code is left or picked. A missing complement is
// refused only while DBEdit2 can take the focus, so an instruction that switched the field off
// passes.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(TDataSet*) {
    // 5.1
    if (F(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA")->IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), mtError,
                   TMsgDlgButtons() << mbOK);
        // The focus goes to the code before the post is cancelled, so the user lands on the field
        // that has to be filled.
        if (DetalheInstrucao->DBEdit1->CanFocus()) DetalheInstrucao->SetActiveControl(DetalheInstrucao->DBEdit1);
        Abort();
    }
    // 5.2
    auto q = Consulta(kDadosInstrucao);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(F(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
    q->Open();
    if (F(q.get(), "PERMISSAO")->AsFloat() == 0)
        Recusa(SemPermissao(F(q.get(), "DESCRICAO")->AsString()), mtInformation);
    // Instructions with "I" change the title's kind of collection and are turned away even when
    // the user has permission for them.
    if (F(q.get(), "CAMPO_MODIFICACAO")->AsString() == QLatin1String("I")) {
        MessageBox(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir "
                                  "do programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                   QStringLiteral(".:: Atenção ::."), MB_ICONINFORMATION);
        Abort();
    }
    // 5.3
    F(Q_Instrucao, "OBSERVACAO_MOSTRAR")->SetValue(F(Q_Instrucao, "OBSERVACAO")->Value());
    // 5.4
    if (!F(Q_Instrucao, "ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) Recusa(kDevolucao);
    // 5.5
    if (DetalheInstrucao->DBEdit2->CanFocus() && F(Q_Instrucao, "COMPLEMENTO")->IsNull())
        Recusa(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(TDataSet*) {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    const Variant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // An unset national currency counts as 0, so a title with index 1 then shows both currency
    // labels. When the title's index equals the setting, they are hidden.
    const bool outra = F(t, "CODIGO_INDICE")->AsFloat() != (VarIsNull(nacional) ? 0.0 : nacional.toDouble());
    DBTextMoeda1->SetVisible(outra);
    DBTextMoeda2->SetVisible(outra);
}

// Instructions that update the title have to be removed newest first; the others skip that test.
// The one that came from a financial return is refused in either case.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(TDataSet*) {
    auto q = Consulta(kDadosInstrucao);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(F(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
    q->Open();
    if (!q->IsEmpty() && F(q.get(), "ATUALIZA_TITULO")->AsFloat() == 1) {
        auto u = Consulta(kUltimaAtualiza);
        u->ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(F(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER")->AsFloat());
        u->Open();
        TField* ultima = F(u.get(), "DATA_CRIACAO");
        // With two updating instructions created at 10:00 and 11:00, the maximum is 11:00:
        // deleting the first is refused, deleting the second passes. Rows sharing the latest
        // creation time all pass.
        if (!ultima->IsNull() && ultima->AsDateTime() != F(Q_Instrucao, "DATA_CRIACAO")->AsDateTime())
            Recusa(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                                  "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
                                  "a primeira a ser excluída."));
    }
    if (!F(Q_Instrucao, "ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) Recusa(kDevolucao);
}

// ===================================================================== buttons

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(TObject*) {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (Editando(t)) {
        // Pending changes of the title are saved before the instruction is added, except in return
        // mode. A title without changes is not saved again.
        if (!ModoDevolucao() && RegistroAlterado(t)) Grava();
        // The title goes back to edit in case the save left it in browse.
        Edicao(t);
    }
    // Set before the record call because the commit happens during it. The callback refreshes the
    // title, and its bool argument is not used.
    DetalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    DetalheInstrucao->NovoRegistro(Q_Instrucao);
    // Tested after the instruction has been entered, so it sees the updated value: 0 means that
    // nothing is left of the title's amount. The flag is only raised here, never reset.
    if (F(t, "VALOR_ATUALIZADO")->AsFloat() == 0) gerou_abatimento_integral = 1;
    // These rules run again after an add or a delete. Modifying does not need them, since it saves
    // just the observation.
    RegraEmpresaLocal();
    RegraDesconto();
    Edicao(t);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(TObject*) {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (Editando(t)) {
        // Unlike the add button, this one saves a title in edit without first asking whether it
        // changed or whether return mode is on.
        Grava();
        Edicao(t);
    }
    DetalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    DetalheInstrucao->AlteraRegistro(Q_Instrucao);
    Edicao(t);
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(TObject*) {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    auto d = Consulta(kDireitoExcluir);
    d->ParamByName(QStringLiteral("USERNAME")).SetAsString(UsuarioAtual().trimmed());
    d->Open();
    auto p = Consulta(kDadosInstrucao);
    p->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(F(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
    p->Open();
    // The general right to delete is judged before the permission on the particular instruction,
    // so a user who lacks both sees this message.
    if (d->IsEmpty() || F(d.get(), "PERMITE_EXCLUIR_INSTRUCOES")->AsFloat() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), mtInformation);
    // An instruction that is no longer found is let through; the refusal needs a row whose
    // PERMISSAO is 0.
    if (!p->IsEmpty() && F(p.get(), "PERMISSAO")->AsFloat() == 0)
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                   QStringLiteral("\", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
               mtInformation);
    DetalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    // The newest-first rule and the financial return rule are not tested in this method;
    // Q_InstrucaoBeforeDelete applies them when the row is deleted.
    DetalheInstrucao->ExcluiRegistro(Q_Instrucao);
    RegraEmpresaLocal();
    RegraDesconto();
    Edicao(t);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(TObject*) {
    // Without a row or an observation there is nothing to show, so the window is not created.
    if (Q_Instrucao->IsEmpty() || F(Q_Instrucao, "OBSERVACAO")->AsString().isEmpty()) return;
    F_Titulo_Receber_Novo_Observacao_Instrucao = CreateForm<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this, DSQ_Instrucao_Titulo);
    // The destructor frees the window and clears the global on leaving the method, including when
    // ShowModal throws. The pointer is thus not left dangling after the form is gone.
    struct Libera {
        ~Libera() {
            if (F_Titulo_Receber_Novo_Observacao_Instrucao) F_Titulo_Receber_Novo_Observacao_Instrucao->Free();
            F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
        }
    } libera;
    // The window shares the list's data source, so the memo is made read-only to keep it a pure
    // viewer.
    F_Titulo_Receber_Novo_Observacao_Instrucao->DBMemo1->SetReadOnly(true);
    F_Titulo_Receber_Novo_Observacao_Instrucao->ShowModal();
}

// ===================================================================== approval

void TF_Titulo_Receber_Novo_Detalhe::CoresSituacaoAprovacao() {
    const QString s = F(DSQ_Titulo_Receber->DataSet(), "SITUACAO_APROVACAO")->AsString();
    // The defaults cover every status other than "N", "A" and "R", including "P" and an empty one:
    // blue panel, white text. Just "N" needs black text, because its background is yellow.
    TColor fundo = RGBColor(43, 120, 228), texto = clWhite;
    QString rotulo = QStringLiteral("Aprovação");
    if (s == QLatin1String("N")) {
        fundo = clYellow;
        texto = clBlack;
    } else if (s == QLatin1String("A")) {
        fundo = RGBColor(0, 158, 15);
    } else if (s == QLatin1String("R")) {
        fundo = clRed;
        rotulo = QStringLiteral("Reprovação");
    }
    pnlSituacaoAprovacao->SetColor(fundo);
    DBTextSituacaoAprovacao->SetTransparent(true);
    DBTextSituacaoAprovacao->Font()->SetColor(texto);
    Label36->Font()->SetColor(texto);
    Label36->SetCaption(rotulo);
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaControlesAprovacao() {
    // Nothing is done before the form is visible; the show runs this step through the
    // ControlesAprovacao callback.
    if (!Visible()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    const bool obriga = !Q_Parametros->IsEmpty() && F(Q_Parametros, "OBRIG_APROV_RECEBER_MANUAIS")->AsFloat() == 1;
    // The approval controls appear only if the parameter makes approval mandatory, the title is
    // manual and the first radio option is chosen. If one of the three fails, both the button and
    // the panel are hidden.
    const bool mostra = obriga && F(t, "MANUAL")->AsFloat() == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->SetVisible(mostra);
    pnlSituacaoAprovacao->SetVisible(mostra);
    if (!mostra) return;
    CoresSituacaoAprovacao();
    const QString s = F(t, "SITUACAO_APROVACAO")->AsString();
    // Only "P" offers sending; "N", "A", "R" and an empty status offer the return to editing. The
    // caption is more than a label: B_EnviarAprovacaoClick compares it to decide which way to go,
    // so the texts in both methods must stay equal.
    if (s != QLatin1String("P")) {
        B_EnviarAprovacao->SetCaption(QStringLiteral("Retornar Edição"));
        B_EnviarAprovacao->SetHint(QStringLiteral("Retornar Enviar Título Edição"));
    } else {
        B_EnviarAprovacao->SetCaption(QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->SetHint(QStringLiteral("Enviar Título para Aprovação"));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TObject*) {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    // 1.
    if (Editando(t)) {
        // Open changes are saved first, so the status checks and the approval work on the stored
        // title. Return mode skips the save.
        if (!ModoDevolucao() && RegistroAlterado(t)) Grava();
        Edicao(t);
    }
    // 2.
    if (!F(t, "DATA_BAIXA")->IsNull()) Recusa(QStringLiteral("Operação não permitida! O Título já foi baixado."));
    // While the status is "N" the title waits for a decision, so the click is refused even though
    // the button then reads "Retornar Edição".
    if (F(t, "SITUACAO_APROVACAO")->AsString() == QLatin1String("N"))
        Recusa(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                              "Aprovação para Reabrir e realizar novas alterações!."));
    // 3.
    const bool envia = B_EnviarAprovacao->Caption() == QStringLiteral("Enviar Aprovação");
    // 4.
    const QString pergunta = F(t, "SITUACAO_APROVACAO")->AsString() == QLatin1String("A")
                                 ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                 : QStringLiteral("Deseja ") +
                                       (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição")) +
                                       QStringLiteral(" o Título à Receber?");
    // Any answer other than Yes ends here, before the table or the screen has changed.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    // One value serves the table, the open record and its SITUACAO_APROVA field: "N" when sending,
    // "P" when going back to editing.
    const QString situacao = envia ? QStringLiteral("N") : QStringLiteral("P");
    try {
        // 5. The block commits by itself.
        auto u = Consulta(kSituacaoAprovacao);
        u->ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
        u->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(t, "CHAVE")->AsFloat());
        u->ExecSQL();
        TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
        // The new status is committed before the report runs, so an exception from there on does
        // not take it back in the database.
        if (db->InTransaction()) db->CommitPoint();
        // 6.
        if (envia && Browse()) Browse()->GeraRelatorio(F(t, "CHAVE")->AsFloat(), DateOf(DataHoraServidor()), 1);
        // 7.
        B_EnviarAprovacao->SetCaption(envia ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->SetHint(envia ? QStringLiteral("Retornar Enviar Título Edição")
                                         : QStringLiteral("Enviar Título para Aprovação"));
        // The statement went past the dataset, so the open record is given the same values by
        // hand. CoresSituacaoAprovacao reads the status from that record and must come after it
        // has been set.
        Edicao(t);
        F(t, "SITUACAO_APROVACAO")->SetAsString(situacao);
        F(t, "DESCRICAO_SITUACAO_APROVACAO")->SetAsString(envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        F(t, "USUARIO_APROVA")->Clear();
        F(t, "DATA_APROVA")->Clear();
        F(t, "SITUACAO_APROVA")->SetAsString(situacao);
        CoresSituacaoAprovacao();
        // A title that was sent is put under the locked profile, and one returned to editing under
        // the open one.
        if (envia) PerfilBloqueado();
        else PerfilAberto();
    } catch (const EAbort&) {
        // EAbort is a silent cancel and derives from Exception, so it has to be caught first;
        // otherwise the handler below would report it as a failure.
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + e.Message(), mtError,
                   TMsgDlgButtons() << mbOK);
    }
}

// ===================================================================== instalments

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject*) {
    TF_Titulo_Receber_Novo* browse = Browse();
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    // 1.
    if (DBEdit4->Text().trimmed().isEmpty()) {
        // Instalments are split from the title's amount, so an empty value stops here, before the
        // title is saved or the generator opens.
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, TMsgDlgButtons() << mbOK);
        if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
        return;
    }
    // 2.
    if (Editando(t)) Grava();
    // 3.
    GerarParcelas->Label3->SetCaption(FormatDateTime(QStringLiteral("dd/mm/yyyy"), F(t, "DATA_VENCIMENTO_ORIGINAL")->AsDateTime()));
    GerarParcelas->Label7->SetCaption(FormatFloat(QStringLiteral("##,###,##0.00"), F(t, "VALOR")->AsFloat()));
    GerarParcelas->Edit1->SetText(QStringLiteral("1"));
    for (TControl* c : std::initializer_list<TControl*>{GerarParcelas->Label5, GerarParcelas->Label8, GerarParcelas->Label6,
                                                        GerarParcelas->DBText1})
        c->SetVisible(false);
    GerarParcelas->AdrockRadioGroup1->SetItemIndex(1);
    GerarParcelas->ShowModal();
    // 4.
    const double chave = GerarParcelas->v_new_sequencial != 0 ? GerarParcelas->v_new_sequencial : F(t, "CHAVE")->AsFloat();
    // The key was chosen above: the generator's v_new_sequencial when it is not 0, otherwise the
    // current title's. With no browse form there is no list to requery, so the method stops.
    if (!browse) return;
    TQuery* q = browse->Q_Titulo_Receber;
    // The query is closed before its parameters change, because only a fresh open runs it with the
    // new key.
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    // The requeried title is put straight into edit, so the user can go on working on the document
    // tab.
    Edicao(q);
    PageControl1->SetActivePage(tsDocumento);
    if (AdrockDBDateTimeEdit2->CanFocus()) SetActiveControl(AdrockDBDateTimeEdit2);
    gerou_parcela = 1;
}

} // namespace kaldo
