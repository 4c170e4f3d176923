// "Detalhes Distribuição Financeira": one cost line of the incoming detail
// screen's distribution, its destination (commitment, or account number in
// the unified chart, and cost object), its account and its value.
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace detalhe_nota;

namespace {

// The same look-up as the screen's: the account of a commitment number.
constexpr const char* kContaContabilLinha = R"(SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.CONTA CODIGO_EMPENHO,
       COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       (SELECT MIN(O.DESCRICAO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
          JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) DESCRICAO
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = CAST(:codigo_empenho AS varchar)
   AND (CC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)";

// The account proposed for a commitment: its own, else its pairing's of the
// company and cost object, then the account of its number.
constexpr const char* kConsultaConta = R"(SELECT /*PRG #1754*/ X.CONTA, X.CODIGO_CONTA_CONTABIL, X.DESCRICAO FROM (
SELECT 1 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
  FROM KALDO_GER.EMPENHO E JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL
 WHERE E.CODIGO_EMPENHO = CAST(:codigo_empenho AS numeric)
UNION ALL
SELECT 2, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
  FROM KALDO_GER.EMPENHO E
  JOIN KALDO_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL
 WHERE E.CODIGO_EMPENHO = CAST(:codigo_empenho AS numeric) AND E.CODIGO_CONTA_CONTABIL IS NULL
   AND EC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric) AND EC.CODIGO_OBJETO_CUSTO = CAST(:codigo_objeto_custo AS numeric)
UNION ALL
SELECT 3, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = CAST(:codigo_empenho AS varchar)) X
 ORDER BY X.ORDEM, X.CODIGO_CONTA_CONTABIL)";

// The commitment a line may take: the number of an account (unified), else
// an active financial commitment.
// The commitment a line may take, as its search offers it: active, financial,
// of group "D" or "I"; the number of a last-level account of the company or
// its head office (unified), or paired in the company with a cost object of
// the user.
constexpr const char* kEmpenhoLinha = R"(SELECT /*PRG #1754*/ E.DESCRICAO
  FROM KALDO_GER.EMPENHO E
  JOIN KALDO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')
   AND ((:UNIFICADO = 1 AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL CC
                                     WHERE CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)
                                       AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                            OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI
                                                                      WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                                       AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 /*FILTRO*/))
        OR (:UNIFICADO = 0 AND EXISTS (SELECT 1 FROM KALDO_GER.EMPENHO_CONTA EC
                                         JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
                                         JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO
                                        WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                          AND F.USERNAME = :USUARIO))))";

// A cost object granted to the user, with its active mark; the unified
// chart's account with several cost objects takes only its own, otherwise
// the object must be paired with the line's commitment in the company.
constexpr const char* kObjetoLinha = R"(SELECT /*PRG #1754*/ O.DESCRICAO, O.ATIVO
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND F.USERNAME = :USUARIO
   AND ((:UNIFICADO = 1 AND (CAST(:CONTA_VARIOS AS numeric) IS NULL
                             OR EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                                         WHERE CO.CODIGO_CONTA_CONTABIL = CAST(:CONTA_VARIOS AS numeric)
                                           AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)))
        OR (:UNIFICADO = 0 AND EXISTS (SELECT 1 FROM KALDO_GER.EMPENHO_CONTA EC
                                        WHERE EC.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS numeric) AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                          AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))))";

// An active account of the last level, of the company or its head office.
constexpr const char* kContaLinha = R"(SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :CONTA AND CC.ATIVA = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)";

// The invoice row of the detail screen.
TDataSet* NotaDaTela() { return F_Nota_Entrada_Detalhe_Novo ? F_Nota_Entrada_Detalhe_Novo->MainTable : nullptr; }

// Read afresh on each call, so a change of state on the screen counts at once. Without the screen
// the result is a null text, which NotaTravada and FormShowLinha both take for a note that is not
// locked.
QString SituacaoNota() {
    TDataSet* n = NotaDaTela();
    return n ? n->FieldByName(QStringLiteral("SITUACAO"))->AsString() : QString();
}

// Goes by the first letter alone, so any state beginning with C, F or R locks the line.
// FormShowLinha then skips its enabling, and verifica_conta_contabil stops before it writes to the
// line.
bool NotaTravada() {
    const QString s = SituacaoNota();
    return s.startsWith(u'C') || s.startsWith(u'F') || s.startsWith(u'R');
}

// The company as plain digits, because it is put into SQL text as well as bound to parameters. The
// 'f' format with no decimals keeps 1234567 as "1234567", where Qt's default would give
// "1.23457e+06". Without the screen it is "0".
QString Empresa() {
    TDataSet* n = NotaDaTela();
    return QString::number(n ? n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat() : 0, 'f', 0);
}

// A piece of SQL for the account column named in conta, whose alias must exist in the query that
// receives it. Callers place it straight after a finished condition, so it has to be empty or
// bring its own AND.
QString Filtro(const QString& conta) { return F_Nota_Entrada_Detalhe_Novo ? F_Nota_Entrada_Detalhe_Novo->FiltroNotasReferenciadas(conta) : QString(); }

// Moves the focus only where that is possible. The exits call this between their message and
// Abort(), so an EInvalidOperation let out of here would take the place of the Abort that has to
// follow.
void Foca(TWinControl* c) {
    if (!c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// Builds the controls, the queries and the event links in code. Nothing is bound to data yet: the
// two sources get their datasets in FormShowLinha, so the fields show nothing until the form is
// shown.
void TF_Nota_Entrada_Detalhe_Custo_Novo::CriaLinhaCusto() {
    SetClientWidth(620);
    SetClientHeight(250);
    // Both sources come before the controls because Campo hands them over as each control is made.
    // DS_Linha serves the line being edited, DS_Totais the screen's totals.
    DS_Linha = Make<TDataSource>(this, QStringLiteral("DS_Linha"));
    DS_Totais = Make<TDataSource>(this, QStringLiteral("DS_Totais"));
    // The commitment and the cost object sit in one box so that FormShowLinha can switch the whole
    // destination with a single HabilitaControles call. A new destination control belongs in this
    // box too.
    GroupBoxDestino = Make<TGroupBox>(this, this, QStringLiteral("GroupBoxDestino"), {4, 40, 612, 100});
    GroupBoxDestino->SetCaption(QStringLiteral("Destino"));
    // Kept in a member, unlike the labels made by Rotulo, because FormShowLinha changes its
    // caption to "Conta Contábil" when the chart is unified.
    Label2 = Make<TLabel>(this, GroupBoxDestino, QStringLiteral("Label2"), {8, 20, 0, 0});
    Label2->SetCaption(QStringLiteral("Empenho"));
    DBEdit2 = Campo<TDBEdit>(this, GroupBoxDestino, "DBEdit2", DS_Linha, "CODIGO_EMPENHO", {8, 36, 90, 21});
    b_empenho = Lupa(this, GroupBoxDestino, "b_empenho", 100, 35);
    DBText2 = Campo<TDBText>(this, GroupBoxDestino, "DBText2", DS_Linha, "DESCRICAO_EMPENHO", {128, 39, 470, 17});
    Label1 = Make<TLabel>(this, GroupBoxDestino, QStringLiteral("Label1"), {8, 58, 0, 0});
    Label1->SetCaption(QStringLiteral("Objeto Custo"));
    DBEdit1 = Campo<TDBEdit>(this, GroupBoxDestino, "DBEdit1", DS_Linha, "CODIGO_OBJETO_CUSTO", {8, 74, 90, 21});
    b_ObjetoCusto = Lupa(this, GroupBoxDestino, "b_ObjetoCusto", 100, 73);
    DBText1 = Campo<TDBText>(this, GroupBoxDestino, "DBText1", DS_Linha, "DESCRICAO_OBJETO_CUSTO", {128, 77, 470, 17});
    // The account has a panel of its own so that it can be hidden as a whole under the unified
    // chart, where the number typed in DBEdit2 is itself the account.
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {4, 142, 612, 46});
    Panel1->SetCaption(QString());
    Rotulo(this, Panel1, "Label3", "Conta Contábil", 8, 4);
    DBEdit3 = Campo<TDBEdit>(this, Panel1, "DBEdit3", DS_Linha, "CONTA", {8, 20, 120, 21});
    b_ContaContabil = Lupa(this, Panel1, "b_ContaContabil", 130, 19);
    DBText3 = Campo<TDBText>(this, Panel1, "DBText3", DS_Linha, "DESCRICAO_CONTA_CONTABIL", {158, 23, 446, 17});
    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {4, 190, 612, 50});
    Panel2->SetCaption(QString());
    Rotulo(this, Panel2, "Label4", "Valor", 8, 4);
    DBEdit4 = Campo<TDBEdit>(this, Panel2, "DBEdit4", DS_Linha, "VALOR", {8, 20, 110, 21});
    Rotulo(this, Panel2, "Label5", "Distribuído R$ ", 200, 22);
    // The two totals read DS_Totais and not the line, so they show what the screen's total query
    // holds, not the value being typed in DBEdit4.
    DBText5 = Campo<TDBText>(this, Panel2, "DBText5", DS_Totais, "VALOR_DISTRIBUIDO", {290, 22, 100, 17});
    Rotulo(this, Panel2, "Label6", "A Distribuir R$ ", 400, 22);
    DBText4 = Campo<TDBText>(this, Panel2, "DBText4", DS_Totais, "A_DISTRIBUIR", {490, 22, 100, 17});
    // Q_ContaContabil stays open after verifica_conta_contabil, since the cost object's search and
    // exit read its row later.
    Q_ContaContabil = ConsultaNomeada(this, "Q_ContaContabil", kContaContabilLinha);
    Q_ConsultaConta = ConsultaNomeada(this, "Q_ConsultaConta", kConsultaConta);
    // Starts with the same text as Q_ConsultaConta. FormShowLinha wraps it with the
    // referenced-invoice filter, and it then serves as a store of SQL text: DBEdit2Exit copies
    // that text and never opens this query.
    Q_ConsultaContaReferenciada = ConsultaNomeada(this, "Q_ConsultaContaReferenciada", kConsultaConta);
    // Only the commitment has an enter handler, because only its exit has to know whether the
    // number changed while the edit had the focus.
    DBEdit2->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter);
    DBEdit2->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit);
    DBEdit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit);
    DBEdit3->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit);
    b_empenho->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick);
    b_ObjetoCusto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick);
    b_ContaContabil->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick);
    DBEdit2->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2KeyDown);
    DBEdit1->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1KeyDown);
    DBEdit3->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3KeyDown);
    // This form's handler takes the show event and calls TF_DetailGrid2::FormShow itself, between
    // its own steps.
    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Custo_Novo::FormShowLinha);
}

// The order matters: the datasets are bound before any field is read, the controls are enabled
// before the focus is tried, and the block for state "F" comes last, after the base form's own
// show handler.
void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShowLinha(TObject* Sender) {
    // Done at each show and before the first FieldByName, so the controls and the handlers look at
    // the same line.
    DS_Linha->SetDataSet(MainTable);
    if (F_Nota_Entrada_Detalhe_Novo) DS_Totais->SetDataSet(F_Nota_Entrada_Detalhe_Novo->Q_Total_Custo);
    // 1
    FirstTabField = DBEdit4;
    // Both start at the stored number. For a line opened in edit, the call of
    // verifica_conta_contabil below therefore sees no change and leaves the saved account and cost
    // object as they are.
    new_conta = old_conta = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat();
    // The design text: the exit may have left the referenced one in the query.
    v_ConsultaConta = QString::fromUtf8(kConsultaConta);
    // The proposal of a note related to other documents keeps the accounts the referenced-invoice filter lets through.
    if (F_Nota_Entrada_Detalhe_Novo)
        Q_ConsultaContaReferenciada->SQL().SetText(QStringLiteral("SELECT R.* FROM (") + v_ConsultaConta + QStringLiteral(") R WHERE 1 = 1") +
                                                   F_Nota_Entrada_Detalhe_Novo->FiltroNotasReferenciadas(QStringLiteral("R.CODIGO_CONTA_CONTABIL")));
    // 2
    if (!NotaTravada()) {
        // Has to come before Foca, which gives up on a control that cannot take the focus.
        HabilitaControles(Panel2, true);
        HabilitaControles(GroupBoxDestino, true);
    }
    // 3
    if (!vchecaFormShow) {
        // While vchecaFormShow is false the three exits return at once, so a change of focus
        // during the first show neither validates nor rewrites the line. It is set only after the
        // first focus has been tried.
        Foca(DBEdit4);
        vchecaFormShow = true;
    }
    // 4
    TF_DetailGrid2::FormShow(Sender);
    // 5
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // An existing line needs its cost object locked or freed to suit its account before the user
    // reaches it. A new line has no number yet, and the exit of DBEdit2 does this once one is
    // typed.
    if (MainTable->State() == dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(MainTable->FieldByName(QStringLiteral("codigo_empenho"))->Value());
    // 6
    Label2->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // With the unified chart the account needs no edit, since verifica_conta_contabil copies the
    // number into CONTA.
    Panel1->SetVisible(plano_contas_unificado != 1);
    // 7
    const bool aberta = SituacaoNota() != QLatin1String("F");
    // Runs after the base form's show handler, so nothing that handler does to these controls can
    // reopen a note in state "F".
    if (!aberta) {
        HabilitaControles(Panel2, false);
        HabilitaControles(GroupBoxDestino, false);
    }
    // New and save follow the same test, set both ways, so a form shown again for an open note
    // gets the two buttons back.
    B_Novo->SetEnabled(aberta);
    B_Grava->SetEnabled(aberta);
}

// Loads the account that bears the given number and decides from it who fills the cost object: the
// code, the user, or nobody. It writes to the line only when the number is new to it, but sets the
// cost object's controls in either case.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(const Variant& codigoEmpenho) {
    TDataSet* l = MainTable;
    // True for a line being inserted, or for an edited one whose number changed. A line opened
    // with 120 has old and new at 120, so nothing is rewritten; typing 130 leaves old at 120 and
    // new at 130, and the account and cost object are set again.
    const bool repontada = l->State() == dsInsert || (l->State() == dsEdit && new_conta != old_conta);
    // 1
    Q_ContaContabil->Close();
    // The query compares the account as text, so the number must be written without decimals or
    // exponent: 1234567 has to arrive as "1234567". A null number is bound as an empty text.
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho"))
        .SetAsString(VarIsNull(codigoEmpenho) || !codigoEmpenho.isValid() ? QString() : QString::number(codigoEmpenho.toDouble(), 'f', 0));
    TDataSet* n = NotaDaTela();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(n ? n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat() : 0);
    // Opened before the test for a locked note, because b_ObjetoCustoClick and DBEdit1Exit read
    // this row whether or not the line was written.
    Q_ContaContabil->Open();
    // 2
    if (NotaTravada()) return;
    // 3
    if (repontada) l->FieldByName(QStringLiteral("CONTA"))->SetValue(codigoEmpenho);
    // The first value is a mark, with null turned into 0 by the SQL; the second is a count of the
    // account's cost objects. The mark decides first: with 0 the line takes no cost object,
    // however many are linked to the account.
    const int centro = Q_ContaContabil->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger();
    const int objetos = Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger();
    // With mark 1 and one linked object there is nothing to choose, so it is filled in and locked.
    // With mark 1 and three objects, or none, the next branch leaves the choice to the user.
    if (centro == 1 && objetos == 1) {
        // 4
        if (repontada) {
            // The SQL gives this code only when the count is exactly 1, which this branch has just
            // tested. For any other count it is null.
            l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("codigo_objeto_custo"))->Value());
            l->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("descricao"))->Value());
        }
        // The button is disabled, but the edit is only made read-only. DBEdit2Exit and DBEdit1Exit
        // return early when DBEdit1 is disabled, so disabling it here would also switch off the
        // check of the commitment.
        b_ObjetoCusto->SetEnabled(false);
        DBEdit1->SetReadOnly(true);
    } else if (centro != 0) {
        // 5
        b_ObjetoCusto->SetEnabled(true);
        // Undoes the lock a previous number may have left: going from an account with one cost
        // object to one with several must open the edit again.
        DBEdit1->SetReadOnly(false);
    } else {
        // 6
        if (repontada) {
            // An object left from the previous number would not belong to an account without cost
            // objects, so code and description are cleared together.
            l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
            l->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
        }
        b_ObjetoCusto->SetEnabled(false);
        DBEdit1->SetReadOnly(true);
    }
}

// The number as it stood when the edit took the focus. DBEdit2Exit sets the other half of the
// pair, and verifica_conta_contabil compares the two.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(TObject*) {
    old_conta = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat();
}

// First fills what follows from the number, the account and perhaps the cost object, then checks
// that the line may take the number, and last writes its description. The search button calls it
// too, so a typed and a chosen number take the same path.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(TObject*) {
    if (!vchecaFormShow) return;
    TDataSet* l = MainTable;
    TField* empenho = l->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    new_conta = empenho->AsFloat();
    // new_conta is stored before this test, so it follows the field even when the number was
    // erased. DBEdit1 being enabled stands for a destination that may be edited.
    if (empenho->IsNull() || !DBEdit1->Enabled()) return;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(empenho->Value());
    } else {
        // A note relating other documents is proposed only the accounts they let through.
        Q_ConsultaConta->Close();
        const bool relacionada = F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->PossuiDocumentosRelacionados();
        // The text is set at each exit because the previous one may have left the other version
        // there. Both versions have the same three parameters, so the binding below serves either.
        Q_ConsultaConta->SQL().SetText(relacionada ? Q_ConsultaContaReferenciada->SQL().Text() : v_ConsultaConta);
        Q_ConsultaConta->ParamByName(QStringLiteral("codigo_empenho")).SetValue(empenho->Value());
        TDataSet* n = NotaDaTela();
        Q_ConsultaConta->ParamByName(QStringLiteral("codigo_empresa")).SetValue(n ? n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value() : Variant());
        const Variant objeto = l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
        // The cost object is often still empty here. A null matches no pairing, so the second
        // proposal drops out and there remain the commitment's own account and the account that
        // bears its number.
        if (VarIsNull(objeto)) Q_ConsultaConta->ParamByName(QStringLiteral("codigo_objeto_custo")).Clear();
        else Q_ConsultaConta->ParamByName(QStringLiteral("codigo_objeto_custo")).SetValue(objeto);
        Q_ConsultaConta->Open();
        if (!Q_ConsultaConta->IsEmpty()) {
            // Only the first row is used. In the base text ORDEM puts the commitment's own account
            // ahead of its pairing's, and that ahead of the account of the same number.
            l->FieldByName(QStringLiteral("CONTA"))->SetValue(Q_ConsultaConta->FieldByName(QStringLiteral("conta"))->Value());
            // Setting the field does not run the edit's exit, so it is called here to turn CONTA
            // into its code and description. If it refuses the account, its Abort ends this method
            // as well.
            DBEdit3Exit(DBEdit3);
        }
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The marker is an SQL comment inside the EXISTS on accounts, the one place where the alias CC
    // exists. The filter therefore bears only on the unified half of the condition.
    q.SQL().SetText(QString::fromUtf8(kEmpenhoLinha).replace(QStringLiteral("/*FILTRO*/"), Filtro(QStringLiteral("CC.CODIGO_CONTA_CONTABIL"))));
    q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho->Value());
    // Chooses which half of the OR applies: 1 asks for a last-level account with this number, 0
    // for a pairing in the company with a cost object of the user.
    q.ParamByName(QStringLiteral("UNIFICADO")).SetAsFloat(plano_contas_unificado == 1 ? 1 : 0);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(Empresa());
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual().trimmed());
    q.Open();
    // The focus goes back before Abort(), whose silent exception ends the exit. The description
    // below is thus written only for an accepted number.
    if (q.IsEmpty()) {
        MessageDlg(plano_contas_unificado == 1
                       ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
                                        "para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                       : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                                        "não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Foca(DBEdit2);
        Abort();
    }
    l->FieldByName(QStringLiteral("descricao_empenho"))->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
}

// Checks the cost object against the user and the account or commitment, then, outside the unified
// chart, looks for the account again now that the object is known.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(TObject*) {
    TDataSet* l = MainTable;
    TField* objeto = l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (!vchecaFormShow || objeto->IsNull() || !DBEdit1->Enabled()) return;
    // Loads the account's row again for the present number, because the count of cost objects read
    // below comes from it.
    if (plano_contas_unificado == 1) verifica_conta_contabil(l->FieldByName(QStringLiteral("codigo_empenho"))->Value());
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kObjetoLinha));
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto->Value());
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual().trimmed());
    q.ParamByName(QStringLiteral("UNIFICADO")).SetAsFloat(plano_contas_unificado == 1 ? 1 : 0);
    // With a count of 3, CONTA_VARIOS carries the account's code and the object must be one of its
    // three. With 0 or 1 it stays null, and the unified half of the condition accepts any object
    // granted to the user.
    const bool varios = Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
                        Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() > 1;
    if (varios) q.ParamByName(QStringLiteral("CONTA_VARIOS")).SetAsFloat(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsFloat());
    else q.ParamByName(QStringLiteral("CONTA_VARIOS")).Clear();
    const Variant empenho = l->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    // A null commitment matches no pairing, so outside the unified chart the object is then
    // refused with the "não cadastrado" message.
    if (VarIsNull(empenho)) q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).Clear();
    else q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(Empresa());
    q.Open();
    // The query returns ATIVO instead of filtering on it, which is what lets the two refusals
    // differ: no row means unknown or not granted, a row with 0 means granted but inactive.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0) {
        MessageDlg(q.IsEmpty() ? QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!")
                               : QStringLiteral("Objeto de Custo não esta Ativo!!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Foca(DBEdit1);
        Abort();
    }
    l->FieldByName(QStringLiteral("descricao_objeto_custo"))->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    // Under the unified chart the account follows from the number in DBEdit2 and not from the cost
    // object, so there is nothing more to propose.
    if (plano_contas_unificado == 1) return;
    // The pairing depends on the cost object, so a commitment without an account of its own may
    // get one only now. If DBEdit2 was left with no object and 7 is then typed here, the pairing
    // of company, commitment and object 7 can answer for the first time.
    Q_ConsultaConta->Close();
    // The SQL text is not set here: the query keeps the one last put there, with or without the
    // referenced-invoice filter.
    Q_ConsultaConta->ParamByName(QStringLiteral("codigo_empenho")).SetValue(l->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    TDataSet* n = NotaDaTela();
    Q_ConsultaConta->ParamByName(QStringLiteral("codigo_empresa")).SetValue(n ? n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value() : Variant());
    Q_ConsultaConta->ParamByName(QStringLiteral("codigo_objeto_custo")).SetValue(objeto->Value());
    Q_ConsultaConta->Open();
    // Without a proposal the account already in the line stays.
    if (!Q_ConsultaConta->IsEmpty()) {
        l->FieldByName(QStringLiteral("CONTA"))->SetValue(Q_ConsultaConta->FieldByName(QStringLiteral("conta"))->Value());
        DBEdit3Exit(DBEdit3);
    }
}

// Turns the account's number into the code and description the line keeps. It runs on leaving the
// edit, after a proposal from either of the other exits, and after a search, so each of these
// passes the same check.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(TObject*) {
    TDataSet* l = MainTable;
    TField* conta = l->FieldByName(QStringLiteral("CONTA"));
    // An empty account is let through without a message, and the code and description already in
    // the line are not touched.
    if (!vchecaFormShow || conta->AsString().isEmpty()) return;
    TDataSet* n = NotaDaTela();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kContaLinha));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta->AsString());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n ? n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat() : 0);
    q.Open();
    // The query asks for more than the message says: an account of another company, or one with
    // accounts below it, also gives no row.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Conta contábil não cadastrada ou inativa!"), mtWarning, TMsgDlgButtons() << mbOK);
        Foca(DBEdit3);
        Abort();
    }
    // Code and description come from the same row, so they agree. When the company and its head
    // office both have an account of this number, the SQL takes the lower code.
    l->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value());
    l->FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"))->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
}

// ---- the searches: a value chosen goes into the line and its exit runs

namespace {

// The search form is created at first use and then shared through its global. resultado is the
// position of the column to return, counted from 1, so it must follow the order of the SELECT
// list: 2 where the code comes second, 1 where CONTA comes first.
Variant Pesquisa(const QString& sql, int resultado) {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 3, pgWordSearch);
}

// A null, invalid or empty result counts as nothing chosen, and the line then stays as it was.
bool Escolhido(const Variant& v) { return !VarIsNull(v) && v.isValid() && !v.toString().isEmpty(); }

} // namespace

// Offers the commitments that the exit of DBEdit2 would accept. Its conditions repeat those of
// kEmpenhoLinha, so a change in one belongs in the other, or the search would offer numbers the
// exit refuses.
void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(TObject*) {
    const QString empresa = Empresa();
    // The name goes into the SQL between quotes, so a quote inside it is doubled: a'b becomes
    // a''b.
    const QString usuario = UsuarioAtual().trimmed().replace(u'\'', QStringLiteral("''"));
    QString sql;
    // In the unified text the company is filled in before the filter is appended, so a percent
    // sign in the filter cannot be taken for a place marker. The other text fills both markers in
    // one call, so the user's name is not scanned for markers either.
    if (plano_contas_unificado == 1)
        sql = QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM KALDO_GER.EMPENHO E"
                             " JOIN KALDO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                             " JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)"
                             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                             " AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI"
                             " WHERE FI.CODIGO_EMPRESA_FILIAL = %1))"
                             " AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
                  .arg(empresa) +
              Filtro(QStringLiteral("CC.CODIGO_CONTA_CONTABIL"));
    else
        sql = QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" FROM KALDO_GER.EMPENHO E"
                             " JOIN KALDO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                             " JOIN KALDO_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = %1"
                             " JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                             " JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO AND F.USERNAME = '%2'"
                             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')")
                  .arg(empresa, usuario);
    const Variant v = Pesquisa(sql, 2);
    if (!Escolhido(v)) return;
    // The old number has to be taken before the field is overwritten. Going from 120 to 130, the
    // exit then finds old 120 and new 130 and sets the account again; taken afterwards, both would
    // be 130 and an edited line would keep its former account.
    old_conta = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat();
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

// Lists the active cost objects granted to the user, narrowed by the same rule as kObjetoLinha:
// the account's own list under the unified chart, the commitment's pairings in the company
// otherwise.
void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick(TObject*) {
    const QString usuario = UsuarioAtual().trimmed().replace(u'\'', QStringLiteral("''"));
    QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM KALDO_GER.OBJETO_CUSTO O"
                                 " JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                                 " JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO AND F.USERNAME = '%1'"
                                 " WHERE O.ATIVO = 1")
                      .arg(usuario);
    const double empenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat();
    if (plano_contas_unificado == 1) {
        // Narrows only when the account has more than one cost object, as DBEdit1Exit does for
        // CONTA_VARIOS. With none or one, or before the account's row was loaded, the user's whole
        // list is offered.
        if (Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
            Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() > 1)
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                                  " WHERE CO.CODIGO_CONTA_CONTABIL = %1)")
                       .arg(QString::number(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsFloat(), 'f', 0));
    } else {
        // The commitment's number is written with no decimals or exponent, since it becomes part
        // of the SQL text.
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM KALDO_GER.EMPENHO_CONTA EC"
                              " WHERE EC.CODIGO_EMPENHO = %1 AND EC.CODIGO_EMPRESA = %2)")
                   .arg(QString::number(empenho, 'f', 0), Empresa());
    }
    const Variant v = Pesquisa(sql, 2);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(v);
    // The exit adds the description and, outside the unified chart, proposes the account again for
    // the chosen object.
    DBEdit1Exit(DBEdit1);
}

// Offers active last-level accounts of the company or its head office, the conditions of
// kContaLinha, less those the referenced-invoice filter holds back. The ordering is added last
// because the filter still belongs to the WHERE.
void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick(TObject*) {
    const QString sql = QStringLiteral("SELECT CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\""
                                       " FROM KALDO_FIS.CONTA_CONTABIL CC WHERE CC.ATIVA = 1"
                                       " AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI"
                                       " WHERE FI.CODIGO_EMPRESA_FILIAL = %1))"
                                       " AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
                            .arg(Empresa()) +
                        Filtro(QStringLiteral("CC.CODIGO_CONTA_CONTABIL")) + QStringLiteral(" ORDER BY CC.CLASSIFICACAO");
    const Variant v = Pesquisa(sql, 1);
    if (!Escolhido(v)) return;
    // Only the number is set here; the exit called next finds its code and description.
    MainTable->FieldByName(QStringLiteral("CONTA"))->SetValue(v);
    DBEdit3Exit(DBEdit3);
}

// F3 does what the search button does, and only while that button is enabled, so the keyboard
// cannot get round a disabled search.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_empenho->Enabled()) b_empenho->Click();
}
// The test matters most here: a cost object locked by verifica_conta_contabil leaves the edit
// read-only but still able to take the focus, and the disabled button is what stops F3.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_ObjetoCusto->Enabled()) b_ObjetoCusto->Click();
}
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_ContaContabil->Enabled()) b_ContaContabil->Click();
}

} // namespace kaldo
