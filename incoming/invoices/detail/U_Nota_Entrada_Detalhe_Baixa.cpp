// The write-off of a divergent note's divergences: with a justification (after
// a second login where the company asks for one) or through the approval
// workflow, whose state locks the screen; and the sending of the divergences to
// analysis at the purchasing console and back.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::detalhe_nota;

namespace {

// Restricted to divergences of type RF. b_baixarClick looks at whether any row comes back, not at
// the values.
constexpr const char* kDivergencias = R"(SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DIVERGENCIA, D.TIPO, D.SITUACAO, D.DESCRICAO
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.TIPO_DIVERGENCIA = 'RF')";

// The typed name is upper-cased and trimmed before the comparison, so " ana " finds ANA; the
// stored name is compared as it is and must already have that form.
constexpr const char* kPermissaoBaixar = R"(SELECT /*PRG #1754*/ U.CODIGO_EMPRESA, U.USUARIO
  FROM KALDO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP U
 WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND U.USUARIO = TRIM(UPPER(:USUARIO)))";

// Newest submission first: it decides the lock.
constexpr const char* kWorkflow = R"(SELECT /*PRG #1754*/ W.DATA, W.USUARIO,
       CASE W.SITUACAO WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado' WHEN 'V' THEN 'Vistado' ELSE 'Pendente' END AS SITUACAO,
       W.JUSTIFICATIVA
  FROM KALDO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W
 WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC)";

// The date, the submitting user and the pending state are the table's
// defaults: no user writes them.
constexpr const char* kInsereWorkflow = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW
       (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA)
VALUES (nextval('kaldo_mat.sq_aprovacao_diverg_workflow'), :SEQUENCIAL_NOTA_ENTRADA))";

// Called for what the function does: Executa opens it and discards the value. It runs before Conta
// so that the counts follow the validation.
constexpr const char* kValidarNota = "SELECT /*PRG #1754*/ kaldo_mat_pkg_nota_entrada.validar_nota(:sequencial_nota)";

// COUNT skips nulls, so each CASE counts just its matching rows. A null SITUACAO becomes a blank
// and counts as not pending: rows O/P, A/null and A/P give 1, 2 and 1.
constexpr const char* kTiposDivergencia = R"(SELECT /*PRG #1754*/
       COUNT(CASE WHEN D.TIPO = 'O' THEN 1 END) OBRIGATORIAS,
       COUNT(CASE WHEN D.TIPO = 'A' THEN 1 END) ADVERTENCIAS,
       COUNT(CASE WHEN COALESCE(D.SITUACAO, ' ') <> 'P' THEN 1 END) NAO_PENDENTES
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota)";

// User and time come from the database session, so the workstation's clock plays no part; the time
// is rounded to whole seconds.
constexpr const char* kUsuarioData = "SELECT /*PRG #1754*/ upper(session_user) AS USUARIO, LOCALTIMESTAMP(0) AS DATA";

// Both right-hand sides read the row as it was before the update: a note in 'D' ends with SITUACAO
// 'O' and SITUACAO_ANTERIOR 'D'.
constexpr const char* kEnviaAnalise = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA
   SET SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O'
 WHERE SEQUENCIAL_NOTA_ENTRADA = :id_nota_entrada)";

// Puts back the state kEnviaAnalise kept, so 'O' with 'D' behind it becomes 'D' again. It must
// follow a sending: without a kept state, SITUACAO would become null.
constexpr const char* kDesfazEnvio = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA
   SET SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = NULL
 WHERE SEQUENCIAL_NOTA_ENTRADA = :id_nota_entrada)";

// The query belongs to the given component, which frees it; callers keep a plain pointer.
TQuery* NovaConsulta(TComponent* f, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(f, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

void Executa(const char* sql, const char* parametro, double valor) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    q.ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    // A statement starting with SELECT has to be opened to run, as kValidarNota does; the others
    // return no rows and are executed. The test is case-sensitive, so a new query must begin with
    // upper-case SELECT.
    if (q.SQL().Text().trimmed().startsWith(QLatin1String("SELECT"))) {
        q.Open();
        q.Close();
    } else {
        q.ExecSQL();
    }
}

// The counts of the note's divergences by type, and those not pending.
struct Contagem {
    int obrigatorias = 0, advertencias = 0, naoPendentes = 0;
};

// Aggregates without GROUP BY return exactly one row, so no test for an empty result is needed: a
// note without divergences gives three zeros.
Contagem Conta(double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kTiposDivergencia));
    q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
    q.Open();
    auto n = [&q](const char* c) { return static_cast<int>(q.FieldByName(QString::fromLatin1(c))->AsInteger()); };
    // The values fill Contagem by position, so their order must match that of its fields.
    return {n("OBRIGATORIAS"), n("ADVERTENCIAS"), n("NAO_PENDENTES")};
}

bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// The justification dialog of one use, created with the application as owner
// and released on every path.
struct Justificativa {
    Justificativa() : d(CreateForm<TF_Consulta_Divergencia_Baixar>(Application)) { F_Consulta_Divergencia_Baixar = d; }
    ~Justificativa() {
        // The global is released before the form is freed, so it is not left pointing at a dead
        // dialog, and only if no other dialog has taken it over.
        if (F_Consulta_Divergencia_Baixar == d) F_Consulta_Divergencia_Baixar = nullptr;
        d->Free();
    }
    // A copy would free the same dialog twice.
    Justificativa(const Justificativa&) = delete;
    Justificativa& operator=(const Justificativa&) = delete;
    TF_Consulta_Divergencia_Baixar* d;
};

} // namespace

// Creates the queries and the read-only workflow fields and wires the buttons. pnlWorkflow, the
// buttons and the menu items are used here without being created, so they must exist before this
// call.
void TF_Nota_Entrada_Detalhe_Novo::CriaBaixaDivergencias() {
    Q_Divergencias = NovaConsulta(this, "Q_Divergencias", kDivergencias);
    // The note's key is bound just before each opening, so closing and opening the query is enough
    // to read the current note.
    Q_Divergencias->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciasBeforeOpen);
    Q_PermissaoBaixarDivergencias = NovaConsulta(this, "Q_PermissaoBaixarDivergencias", kPermissaoBaixar);
    qryWorkflow = NovaConsulta(this, "qryWorkflow", kWorkflow);
    dsWorkflow = Make<TDataSource>(this, QStringLiteral("dsWorkflow"));
    dsWorkflow->SetDataSet(qryWorkflow);
    DBEditDataWorkflow = Campo<TDBEdit>(this, pnlWorkflow, "DBEditDataWorkflow", dsWorkflow, "DATA", {8, 20, 120, 21});
    DBEditUsuarioWorkflow = Campo<TDBEdit>(this, pnlWorkflow, "DBEditUsuarioWorkflow", dsWorkflow, "USUARIO", {136, 20, 140, 21});
    DBEditSituacaoWorkflow = Campo<TDBEdit>(this, pnlWorkflow, "DBEditSituacaoWorkflow", dsWorkflow, "SITUACAO", {284, 20, 120, 21});
    DBMemoJustificativaWorkflow =
        Campo<TDBMemo>(this, pnlWorkflow, "DBMemoJustificativaWorkflow", dsWorkflow, "JUSTIFICATIVA", {412, 20, 560, 40});
    for (TDBEdit* e : {DBEditDataWorkflow, DBEditUsuarioWorkflow, DBEditSituacaoWorkflow}) e->SetReadOnly(true);
    DBMemoJustificativaWorkflow->SetReadOnly(true);
    b_baixar->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_baixarClick);
    BaixarDivergncias1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_baixarClick);
    b_reabrir->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick);
    ReabrirDivergncias1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick);
    b_EnviarAnalise->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciasBeforeOpen(TDataSet*) {
    Q_Divergencias->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
}

// Looks up how the note's company writes off divergences: 0 is the direct way with a
// justification, any other value the approval workflow. A null parameter counts as 0.
int TF_Nota_Entrada_Detalhe_Novo::FormaBaixarDivergencia() {
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_MAT.NOTA_ENTRADA_PARAMETROS"), QStringLiteral("FORMA_BAIXAR_DIVERGENCIA"),
                                      QStringLiteral("CODIGO_EMPRESA"), Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    return VarIsNull(v) ? 0 : static_cast<int>(v.toDouble());
}

// Runs the checks from the broadest to the most specific: physical-reception divergences, the
// second login, then the note's own divergences. Each refusal ends in Abort, before the note is
// changed by this method. What follows depends on FormaBaixarDivergencia: a submission to the
// workflow, or closing the note here.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject*) {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    // 1
    EnviaWebHooks = false;
    // 2
    Q_Divergencias->Close();
    Q_Divergencias->Open();
    // Both conditions are needed to refuse: at least one RF divergence and version 2 in the
    // configuration. With another version, RF divergences do not stop the write-off here.
    if (!Q_Divergencias->IsEmpty() && BuscaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2) {
        MessageDlg(QString::fromUtf8("Não é possível baixar divergências do tipo Recepção Física."), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 3: the second login proves the typed user, who must be on the company's list.
    const Variant empresa = n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    const Variant exige = BuscaValorCampo(QStringLiteral("KALDO_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("PERMITE_BAIXAR_DIVERGENCIA_NE"),
                                          QStringLiteral("CODIGO_EMPRESA"), empresa);
    // Only the value 1 asks for the second login; null or another number goes straight on.
    if (!VarIsNull(exige) && exige.toDouble() == 1) {
        // Frees the login form on each way out of this block, the Abort calls included. Until then
        // the form stays alive, as the typed user name is read from it after it closes.
        struct Libera {
            TF_Login_Confirmacao* d;
            ~Libera() {
                if (F_Login_Confirmacao == d) F_Login_Confirmacao = nullptr;
                d->Free();
            }
        } login{CreateForm<TF_Login_Confirmacao>(this)};
        F_Login_Confirmacao = login.d;
        bool permitido = false;
        try {
            login.d->ShowModal();
            // A login closed without connecting ends the write-off before the permission list is
            // consulted.
            if (!login.d->conectou) Abort();
            Q_PermissaoBaixarDivergencias->Close();
            Q_PermissaoBaixarDivergencias->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            Q_PermissaoBaixarDivergencias->ParamByName(QStringLiteral("USUARIO")).SetAsString(login.d->Usuario->Text());
            Q_PermissaoBaixarDivergencias->Open();
            permitido = !Q_PermissaoBaixarDivergencias->IsEmpty();
        } catch (const EAbort&) {
            // The silent exception from the Abort above passes through unchanged, so this handler
            // must come before the general one.
            throw;
        } catch (const std::exception&) {
            // Any other failure, such as an error in the permission query, ends the operation
            // without a message from here and does not count as permission.
            Abort();
        }
        if (!permitido) {
            MessageDlg(QString::fromUtf8("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                                         "aba Compras, sub-aba Usuários!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // 4, 5
    if (FormaBaixarDivergencia() != 0) {
        // The workflow way does not close the note here: the first call submits the divergences
        // and the second shows the resulting state and sets the controls to match.
        verificaAdvertencia();
        verificaWorkflow();
        return;
    }
    // 6
    verificaAdvertenciaObrigatoria();
    {
        Justificativa j;
        // Cancelling leaves the note untouched and EnviaWebHooks off.
        if (j.d->ShowModal() != mrOk) return;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kUsuarioData));
        q.Open();
        // The fields below can be written only in edit or insert state.
        if (!Editando(n)) n->Edit();
        n->FieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA"))->SetValue(q.FieldByName(QStringLiteral("USUARIO"))->Value());
        n->FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA"))->SetValue(q.FieldByName(QStringLiteral("DATA"))->Value());
        n->FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN"))->SetAsString(j.d->Memo1->Text());
        n->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->SetAsString(QStringLiteral("FECHADA"));
        n->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("F"));
        // Switched on only once the justification is confirmed, and ahead of Grava(), so the flag
        // already holds its value during the save.
        EnviaWebHooks = true;
        Tipo_Operacao = QStringLiteral("I");
        if (Editando(n)) {
            Grava();
            if (!Editando(n)) n->Edit();
        }
    }
    // The state is read again after the save, and the screen stays active unless the note is now
    // in F, C or R.
    const QString s = Situacao();
    ativaDesativaTela(s != QLatin1String("F") && s != QLatin1String("C") && s != QLatin1String("R"));
    (void)nota;
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
    const double nota = ChaveNota();
    // Validation runs first and the counts are taken afterwards, so the decision rests on the note
    // as just validated. Mandatory divergences (type O) stop the write-off; warnings (type A) do
    // not.
    Executa(kValidarNota, "sequencial_nota", nota);
    if (Conta(nota).obrigatorias > 0) {
        MessageDlg(QString::fromUtf8("É necessário resolver todas as divergências do tipo \"Obrigatório!\""), mtInformation,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// Prepares the submission to the workflow: validates, refuses while a mandatory divergence
// remains, then asks for the justification and records the request.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    // 1, 2
    Executa(kValidarNota, "sequencial_nota", nota);
    const Contagem c = Conta(nota);
    if (c.obrigatorias > 0) {
        MessageDlg(QString::fromUtf8("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
                                     "\"Obrigatório!\""),
                   mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 3
    if (c.advertencias == 0) return;
    Justificativa j;
    // Cancelling returns instead of aborting, so b_baixarClick still goes on to verificaWorkflow,
    // with no new submission.
    if (j.d->ShowModal() != mrOk) return;
    if (!Editando(n)) n->Edit();
    n->FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN"))->SetAsString(j.d->Memo1->Text());
    // The submission has the highest id when its sequence rises, which puts it first in kWorkflow;
    // verificaWorkflow then reads it as the current state.
    Executa(kInsereWorkflow, "SEQUENCIAL_NOTA_ENTRADA", nota);
    if (Editando(n)) {
        Grava();
        if (!Editando(n)) n->Edit();
    }
}

// Sets the screen by the newest workflow state. A company without workflow gets the plain layout;
// otherwise the history is read and, unless the note is approved, the controls are locked or
// released one by one.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
    // 1, 2
    if (FormaBaixarDivergencia() == 0) {
        b_reabrir->SetEnabled(false);
        b_reabrir->SetVisible(false);
        // With b_reabrir hidden, btnProtocolo moves left to 510; the workflow layout puts it back
        // at 646 to make room.
        btnProtocolo->SetLeft(510);
        ReabrirDivergncias1->SetEnabled(false);
        Panel36->SetVisible(true);
        pnlWorkflow->SetVisible(false);
        return;
    }
    // 3
    btnProtocolo->SetLeft(646);
    b_reabrir->SetVisible(true);
    Panel36->SetVisible(false);
    pnlWorkflow->SetVisible(true);
    qryWorkflow->Close();
    qryWorkflow->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    qryWorkflow->Open();
    // 4
    if (b_conferir_nota->Caption() != QLatin1String("&Fechar Nota")) {
        b_reabrir->SetEnabled(false);
        return;
    }
    // 5
    const QString estado = qryWorkflow->IsEmpty() ? QString() : qryWorkflow->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    // Once approved, the controls keep the state they have.
    if (estado == QLatin1String("Aprovado")) return;
    TDataSet* n = Nota();
    const bool inserindo = n->State() == dsInsert;
    // Pending and endorsed submissions lock the screen. "Reprovado" or no submission leaves it
    // open, so the user can correct the note and submit it again.
    const bool trava = estado == QLatin1String("Pendente") || estado == QLatin1String("Vistado");
    FecharNota1->SetEnabled(!trava);
    BaixarDivergncias1->SetEnabled(!trava);
    ReabrirDivergncias1->SetEnabled(trava);
    // The header keys are never typed again once the note exists.
    const std::initializer_list<TControl*> chaves = {DBEdit5, DBEdit28, DBEdit6, DBEdit31, DBEdtCNPJPessoa, DBEdit1, DBEdit26,
                                                     DBEdit4, DBEdit25, DBEdit30, DBEdit32, DBEdit2, DBEdit3};
    // SetColor is called through the concrete edit and combo classes, so the control is tried
    // against each in turn; one that fits none keeps its colour.
    auto cor = [](TControl* c, TColor cl) {
        if (auto* e = dynamic_cast<TDBEdit*>(c)) e->SetColor(cl);
        else if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SetColor(cl);
        else if (auto* l = dynamic_cast<TDBLookupComboBox*>(c)) l->SetColor(cl);
        else if (auto* b = dynamic_cast<TCustomComboBox*>(c)) b->SetColor(cl);
    };
    // Goes through the components the form owns, non-visual ones among them, which the cast to
    // TControl filters out.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(Components(i));
        if (!c) continue;
        const bool edicao = dynamic_cast<TDBEdit*>(c) || dynamic_cast<TDBLookupComboBox*>(c) || dynamic_cast<TDBMemo*>(c) ||
                            dynamic_cast<TDBComboBox*>(c) || dynamic_cast<TCustomComboBox*>(c) || dynamic_cast<TEdit*>(c);
        const bool data = dynamic_cast<TDBDateEdit*>(c) != nullptr;
        const bool radio = dynamic_cast<TDBRadioGroup*>(c) != nullptr;
        // The tab's own write-off buttons stand for the original's other button kind.
        const bool botaoAba = c == b_baixar || c == b_reabrir || c == b_EnviarAnalise;
        // The three write-off buttons are kept out of the speed-button rule, because the lock must
        // leave b_reabrir usable.
        auto* rapido = botaoAba ? nullptr : dynamic_cast<TSpeedButton*>(c);
        if (trava) {
            if (data) {
                c->SetEnabled(false);
                static_cast<TDBDateEdit*>(c)->SetColor(clMenu);
            } else if (edicao) {
                c->SetEnabled(false);
                cor(c, clMenu);
            } else if (radio) {
                c->SetEnabled(false);
            } else if (rapido) {
                // While locked, the speed buttons for new, save and exit remain; the others go
                // off.
                c->SetEnabled(rapido == B_Novo || rapido == B_Grava || rapido == B_Sair);
            } else if (botaoAba) {
                c->SetEnabled(c == b_reabrir);
            }
        } else {
            if (data) {
                // Of the date fields, these two alone are touched on release: open and in the
                // window colour during an insert, otherwise disabled and grey.
                if (c == DBDateEdit1 || c == dbDataEmissao) {
                    c->SetEnabled(inserindo);
                    static_cast<TDBDateEdit*>(c)->SetColor(inserindo ? clWindow : clMenu);
                }
            } else if (edicao) {
                const bool chave = std::find(chaves.begin(), chaves.end(), c) != chaves.end();
                const bool parte = c == DBEdtCNPJPessoa || c == DBEdit1;
                // An ordinary field is enabled. A header key stays disabled, except
                // DBEdtCNPJPessoa and DBEdit1 during an insert: DBEdit5 is off in both cases,
                // DBEdit1 is on for a new note and off for a stored one.
                c->SetEnabled(!chave || (parte && inserindo));
                cor(c, clWindow);
            } else if (radio) {
                c->SetEnabled(true);
            } else if (botaoAba) {
                const QString s = Situacao();
                // On release b_reabrir goes off, b_EnviarAnalise comes on, and b_baixar comes on
                // only for a note in state D or V.
                c->SetEnabled(c == b_EnviarAnalise || (c == b_baixar && (s == QLatin1String("D") || s == QLatin1String("V"))));
            }
        }
    }
    // Comes after the loop, so that the loop does not overwrite what this call sets.
    if (!trava) AtualizaConsultaChaveAcesso();
}

void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TObject*) {
    // Validates the note again and then rereads the workflow; the screen opens only if the newest
    // submission no longer locks it.
    Executa(kValidarNota, "sequencial_nota", ChaveNota());
    verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TObject*) {
    const double nota = ChaveNota();
    // Reloads the list and returns to the same note. The key is captured beforehand, because
    // closing the dataset loses the current row.
    auto recarrega = [this, nota] {
        TDataSet* lista = MainTable ? MainTable : Nota();
        lista->DisableControls();
        // Turns the controls back on even if reopening raises, so the list does not stay frozen.
        struct Volta {
            TDataSet* l;
            ~Volta() { l->EnableControls(); }
        } volta{lista};
        lista->Close();
        lista->Open();
        lista->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    };
    // The button is a toggle whose caption tells which way it goes; the text is compared exactly
    // with the one set further down.
    if (b_EnviarAnalise->Caption() == QString::fromUtf8("Enviar para Análise")) {
        if (MessageDlg(QString::fromUtf8("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mtConfirmation,
                       TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            Abort();
        // The update comes before the caption change: if it raises, the button still shows the
        // action that remains to be done.
        Executa(kEnviaAnalise, "id_nota_entrada", nota);
        b_EnviarAnalise->SetCaption(QStringLiteral("Desfazer Envio"));
        recarrega();
        habilitaTelaAnalise(false);
        ativaDesativaTela(false);
    } else {
        if (MessageDlg(QString::fromUtf8("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            Abort();
        // Undoing requires each divergence to be in 'P': a single one with another state, or with
        // none, stops it.
        if (Conta(nota).naoPendentes > 0) {
            MessageDlg(QString::fromUtf8("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de "
                                         "Desfazer o Envio!"),
                       mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        Executa(kDesfazEnvio, "id_nota_entrada", nota);
        b_EnviarAnalise->SetCaption(QString::fromUtf8("Enviar para Análise"));
        recarrega();
        habilitaTelaAnalise(true);
        ativaDesativaTela(true);
    }
    // Both directions end with this caption, the one verificaWorkflow looks for before it applies
    // or lifts the lock.
    b_conferir_nota->SetCaption(QStringLiteral("&Fechar Nota"));
    FecharNota1->SetCaption(QStringLiteral("Fechar Nota"));
}

} // namespace kaldo
