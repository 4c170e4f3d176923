// The distribution-line dialog of a payable title.
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace dsql = titulo_pagar_distribuicao_sql;

// Stays null until a caller stores the dialog here, as the constructor does not do it. The
// destructor resets it.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// The query comes back closed and belongs to the caller, so it is released when the calling
// handler ends, also when that handler leaves through Abort.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Asked before Edit() so that a line already being edited or inserted keeps its state. Fields can
// be written only in one of these two states.
bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// Moving the focus is a convenience here: a null or unfocusable control is ignored and a refusal
// by the form is swallowed, so the caller goes on to its search or its Abort.
void Foca(TForm* f, TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        f->SetActiveControl(c);
    } catch (const EInvalidOperation&) {
    }
}

// The cost objects of the session user (active); :CODIGO_OBJETO_CUSTO in the block.
QString ObjetosDoUsuario(const QString& restricao) {
    // The restriction is pasted between the WHERE conditions and the optional block, so it must be
    // empty or start with AND and end in a line break. The description is column 1 and the code
    // column 2; the search asks for result 2, and DBEdit2Exit reads Fields()[0] for the
    // description.
    return QStringLiteral("SELECT /*PRG #4046*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                          "  FROM KALDO_GER.OBJETO_CUSTO O\n"
                          "  JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                          "  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
                          " WHERE O.ATIVO = 1 AND F.USERNAME = upper(session_user)\n") +
           restricao +
           QStringLiteral("   /*CRITERIO-01(I)*/AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO/*CRITERIO-01(F)*/\n ORDER BY 1");
}

// Restricts to objects linked to one account. EXISTS adds no rows when links repeat, and the alias
// O ties it to the statement in ObjetosDoUsuario.
const QString kDaConta = QStringLiteral(
    "   AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "                  AND X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)\n");
// The counterpart for the chart that is not unified. It brings two parameters, commitment and
// company, which both users of SqlObjetos must bind.
const QString kDoEmpenho = QStringLiteral(
    "   AND EXISTS (SELECT 1 FROM KALDO_GER.EMPENHO_CONTA E WHERE E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "                  AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n");

// Here the code is the first column, so its search asks for result 1 where the others ask for 2.
constexpr const char* kHistoricos = R"(SELECT /*PRG #4046*/ CODIGO_HISTORICO "Código", DESCRICAO "Descrição"
  FROM KALDO_FIS.HISTORICO
 ORDER BY DESCRICAO)";
constexpr const char* kVisualizaHistorico = R"(SELECT /*PRG #4046*/ VALOR_N FROM KALDO_FIS.PARAMETRO_CONTABIL
 WHERE NOME = 'p$_visualiza_historico_titulo_pagar')";
// The casts give each parameter a type even when its value is null. If several accounts match, the
// one with the lowest CODIGO_CONTA_CONTABIL supplies the caption.
constexpr const char* kContaPorCodigo = R"(SELECT /*PRG #4046*/ CONTA || ' - ' || DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL
 WHERE CONTA = KALDO_FIN.PROCURA_CONTA_EMPENHO(CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_EMPRESA AS numeric),
                                               CAST(:CODIGO_OBJETO_CUSTO AS numeric))
 ORDER BY CODIGO_CONTA_CONTABIL LIMIT 1)";
// A pure existence test: DBEdit2Exit looks at whether a row came back, not at the value.
constexpr const char* kEmpenhoConta = R"(SELECT /*PRG #4046*/ 1 FROM KALDO_GER.EMPENHO_CONTA
 WHERE CODIGO_EMPENHO = :CODIGO_EMPENHO AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO)";

// The global search over `texto` (word search), its binds set by `binds`.
Variant Pesquisa(const QString& texto, int resultado, const std::function<void(TQuery&)>& binds) {
    // The search form is created at first use and then shared, so the query left from an earlier
    // search is closed before the new text goes in.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    // Must be constructed before Open and stays alive until the return, so the parameters are
    // supplied for as long as the search runs.
    TBindsPesquisa5 b(binds);
    return F_PesquisaGlobal5->Open(texto, resultado, 1, 1, pgWordSearch);
}

} // namespace

// The detail form is kept as a plain pointer and read by nearly all the methods, so it must
// outlive this dialog. Its DS_Custo_Titulo_Pagar must already exist, as the edits are wired to it
// here.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QStringLiteral("Distribuição Financeira"));
    SetClientWidth(620);
    SetClientHeight(380);
    SetPosition(poScreenCenter);
    TDataSource* ds = detalhe->DS_Custo_Titulo_Pagar;
    auto rotulo = [this](TWinControl* pai, const QString& nome, const QString& texto, int x, int y, int w = 110) {
        auto* l = Make<TLabel>(this, pai, nome, {x, y, w, 16});
        l->SetCaption(texto);
        return l;
    };
    auto edita = [this, ds](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
        auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), {x, y, w, 21});
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    // Display only: the description fields behind these texts are filled by the exit handlers and
    // by verifica_conta_contabil, not typed.
    auto texto = [this, ds](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
        auto* t = Make<TDBText>(this, pai, QString::fromLatin1(nome), {x, y, w, 16});
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto botao = [this](TWinControl* pai, const char* nome, int x, int y) {
        auto* b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), {x, y, 22, 21});
        b->SetCaption(QStringLiteral("..."));
        return b;
    };
    auto* topo = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 40, 620, 320});
    topo->SetCaption(QString());
    rotulo(topo, QStringLiteral("Label_Distribuido"), QStringLiteral("Distribuído"), 8, 8, 80);
    L_Distribuido = rotulo(topo, QStringLiteral("L_Distribuido"), QString(), 90, 8, 120);
    rotulo(topo, QStringLiteral("Label_ADistribuir"), QStringLiteral("A Distribuir"), 240, 8, 80);
    L_ADistribuir = rotulo(topo, QStringLiteral("L_ADistribuir"), QString(), 330, 8, 120);
    rotulo(topo, QStringLiteral("Label_Valor"), QStringLiteral("Valor"), 8, 36, 80);
    DBEdit1 = edita(topo, "DBEdit1", "VALOR", 90, 33, 120);
    // Groups cost object and commitment so that FormShow can lock them together when the incoming
    // invoice is closed.
    GroupBox1 = Make<TGroupBox>(this, topo, QStringLiteral("GroupBox1"), {8, 62, 600, 110});
    GroupBox1->SetCaption(QStringLiteral("Destino"));
    Label_Objeto = rotulo(GroupBox1, QStringLiteral("Label_Objeto"), QStringLiteral("Objeto Custo"), 8, 22, 80);
    DBEdit2 = edita(GroupBox1, "DBEdit2", "CODIGO_OBJETO_CUSTO", 100, 19, 80);
    b_objeto = botao(GroupBox1, "b_objeto", 182, 19);
    L_Objeto = texto(GroupBox1, "L_Objeto", "DESCRICAO_OBJETO_CUSTO", 210, 22, 380);
    Label_Empenho = rotulo(GroupBox1, QStringLiteral("Label_Empenho"), QStringLiteral("Empenho"), 8, 52, 90);
    DBEdit3 = edita(GroupBox1, "DBEdit3", "CODIGO_EMPENHO", 100, 49, 80);
    b_empenho = botao(GroupBox1, "b_empenho", 182, 49);
    L_Empenho = texto(GroupBox1, "L_Empenho", "DESCRICAO_EMPENHO", 210, 52, 380);
    L_Conta_Contabil = rotulo(GroupBox1, QStringLiteral("L_Conta_Contabil"), QString(), 100, 80, 490);
    rotulo(topo, QStringLiteral("Label_Observacao"), QStringLiteral("Observaçâo"), 8, 180, 80);
    DBMemo1 = Make<TDBMemo>(this, topo, QStringLiteral("DBMemo1"), {90, 178, 518, 70});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(500);
    Panelhistorico = Make<TPanel>(this, topo, QStringLiteral("Panelhistorico"), {0, 256, 620, 34});
    Panelhistorico->SetCaption(QString());
    rotulo(Panelhistorico, QStringLiteral("Label_Historico"), QStringLiteral("Histórico Contábil"), 8, 9, 110);
    DBEdit4 = edita(Panelhistorico, "DBEdit4", "CODIGO_HISTORICO", 120, 6, 70);
    btn_historico = botao(Panelhistorico, "btn_historico", 192, 6);
    L_Historico = texto(Panelhistorico, "L_Historico", "DESCRICAO_HISTORICO", 220, 9, 380);

    // A member, unlike the short-lived queries from Consulta, because its last result is read
    // after verifica_conta_contabil returns: by ObjetosDaConta, b_objetoClick and DBEdit2Exit.
    Q_ContaContabil = Make<TQuery>(this, QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ContaContabil->SQL().SetText(QString::fromUtf8(dsql::kContaContabil));

    FirstTabField = DBEdit1;
    B_Grava->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick);
    Grava1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick);
    b_empenho->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick);
    b_objeto->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick);
    btn_historico->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick);
    // A typed code is checked when its field is left. The search buttons call the same handlers
    // directly, so a picked code and a typed one take the same path.
    DBEdit3->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit);
    DBEdit2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit);
    DBEdit4->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit);
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit2, b_objeto}, {DBEdit3, b_empenho}, {DBEdit4, btn_historico}};
    for (const auto& [e, b] : f3) {
        // The copy is needed because a structured binding could not be captured by a lambda before
        // C++20.
        TSpeedButton* bt = b;
        e->OnKeyDown = [bt](TObject*, Word& Key, TShiftState) {
            // Testing Enabled keeps F3 under the same lock as the button, for example when
            // verifica_conta_contabil has disabled b_objeto.
            if (Key == VK_F3 && bt->Enabled()) bt->Click();
        };
    }
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::FormShow);
    OnClose = Method(this, &TF_Titulo_Pagar_Detalhe_Custo::FormClose);
    // Called by hand at the end, once the controls and handlers exist.
    FormCreate(this);
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    // The comparison keeps the global intact when it points to another instance.
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

TDataSet* TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return detalhe_->Q_Custo_Titulo_Pagar; }

// Gives 0 while the title table is missing or closed, so the queries that bind it still receive a
// number.
double TF_Titulo_Pagar_Detalhe_Custo::Empresa() const {
    TDataSet* t = detalhe_->MainTable;
    return t && t->Active() ? F(t, "CODIGO_EMPRESA")->AsFloat() : 0;
}

bool TF_Titulo_Pagar_Detalhe_Custo::Devolucao() const { return detalhe_->ModoDevolucao(); }

// Despite its POSSUI_ prefix the column is used as a count: callers test for exactly 1 and for
// more than 1. The answer is 0 before verifica_conta_contabil has run and when it found no
// account.
int TF_Titulo_Pagar_Detalhe_Custo::ObjetosDaConta() const {
    if (!Q_ContaContabil->Active() || Q_ContaContabil->IsEmpty()) return 0;
    return static_cast<int>(Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsFloat());
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
    // Set before the inherited FormShow is called, so that the base form finds the distribution
    // lines as its table.
    MainTable = detalhe_->Q_Custo_Titulo_Pagar;
    TDataSet* l = Linha();
    // 1.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // 2.
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    B_Novo->SetEnabled(!Devolucao());
    // 3.
    const Variant v = BuscaConfiguracao(QStringLiteral("plano_contas_unificado"));
    // A missing setting counts as 0, which selects the commitment mode with its own statements,
    // texts and labels.
    plano_contas_unificado = VarIsNull(v) ? 0 : static_cast<int>(v.toDouble());
    const bool unificado = plano_contas_unificado == 1;
    // 4.
    const bool livre = F(l, "ORIGEM")->AsString() != QLatin1String("A");
    // Lines whose ORIGEM is "A" keep their commitment and cost object locked. The state is set on
    // each showing, so it also frees the controls for the next line.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, b_objeto, DBEdit3, b_empenho}) c->SetEnabled(livre);
    DBEdit2->SetReadOnly(!livre);
    // 5.
    if (l->State() == dsInsert) L_Conta_Contabil->SetCaption(QString());
    else DBEdit2Exit(DBEdit2);
    // 6.
    if (l->State() == dsEdit && unificado) verifica_conta_contabil(F(l, "CODIGO_EMPENHO")->AsFloat());
    // 7.
    Label_Empenho->SetCaption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // In the unified chart the commitment field itself stands for the account, so the separate
    // caption would add nothing.
    L_Conta_Contabil->SetVisible(!unificado);
    // 8.
    auto h = Consulta(QString::fromUtf8(kVisualizaHistorico));
    h->Open();
    // The accounting history is offered only if the parameter row exists and holds 1; a missing
    // row hides the panel.
    Panelhistorico->SetVisible(!h->IsEmpty() && h->Fields()[0]->AsFloat() == 1);
    // 9.
    if (detalhe_->v_nota_entrada_fechado) {
        // Comes after the steps that enable controls, because it has to win over them. DBEdit1
        // sits outside GroupBox1 and is disabled on its own.
        HabilitaControles(GroupBox1, false);
        DBEdit1->SetEnabled(false);
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(false);
        Grava1->SetEnabled(false);
    }
    detalhe_->ReabreTotalCusto();
}

// Settles what the account allows for the cost object. With POSSUI_CENTRO_CUSTO 1 and one linked
// object, that object is filled in and locked; with 1 and three objects the user chooses; with 0,
// or no account found, the object is cleared and locked. The line is put into edit mode in all
// these cases.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
    TDataSet* l = Linha();
    // 1.
    Q_ContaContabil->Close();
    // The previous result was closed above, so Open reads again with this account and company.
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Empresa());
    Q_ContaContabil->Open();
    // 2.
    if (!EmEdicao(l)) l->Edit();
    const bool achou = !Q_ContaContabil->IsEmpty();
    // An account that was not found is treated like one without a cost centre and ends in step 5.
    const double centro = achou ? Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsFloat() : 0;
    // 3.
    if (centro == 1 && ObjetosDaConta() == 1) {
        // Code and description are written together, so the text beside the field matches the
        // code.
        F(l, "CODIGO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
        F(l, "DESCRICAO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
        return;
    }
    // 4.
    if (centro != 0) {
        // A line of origin "A" stays as FormShow locked it; only the others are opened for typing
        // and searching.
        if (F(l, "ORIGEM")->AsString() != QLatin1String("A")) {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
        return;
    }
    // 5.
    F(l, "CODIGO_OBJETO_CUSTO")->Clear();
    F(l, "DESCRICAO_OBJETO_CUSTO")->Clear();
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject*) {
    Foca(this, DBEdit3);
    const double empresa = Empresa();
    // The search and the check in DBEdit3Exit share one statement. Here CRITERIO-01 is switched
    // off to list all valid entries, and there it is switched on to test a single code. In this
    // mode the company alone is bound.
    const Variant v = Pesquisa(AtivaBlocosTexto(QString::fromUtf8(plano_contas_unificado != 0 ? dsql::kContaValida : dsql::kEmpenhoValido),
                                                   QStringList{QStringLiteral("CRITERIO-01")}, false),
                               2, [empresa](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa); });
    // Null means nothing was chosen, and the line is left untouched, not even put into edit mode.
    if (VarIsNull(v)) return;
    TDataSet* l = Linha();
    if (!EmEdicao(l)) l->Edit();
    F(l, "CODIGO_EMPENHO")->SetValue(v);
    // Setting the field does not fire OnExit, so the check and the description are run explicitly.
    DBEdit3Exit(DBEdit3);
}

// Validates the commitment, or the account in the unified chart, and writes its description. Under
// the unified chart it first lets verifica_conta_contabil adjust the cost object.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject*) {
    TDataSet* l = Linha();
    // A locked or empty field is not checked; B_GravaClick is what refuses a blank commitment.
    if (!DBEdit3->Enabled() || F(l, "CODIGO_EMPENHO")->IsNull()) return;
    const double empenho = F(l, "CODIGO_EMPENHO")->AsFloat();
    // 1.
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
    // 2.
    auto q = Consulta(QString::fromUtf8(plano_contas_unificado != 0 ? dsql::kContaValida : dsql::kEmpenhoValido));
    // The block is switched on before the parameters are set, since the code belongs to the
    // criterion that the search leaves out.
    AtivaBlocosSQL(*q, QStringList{QStringLiteral("CRITERIO-01")}, true);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(empenho);
    q->Open();
    // 3.
    if (q->IsEmpty()) {
        MessageDlg(plano_contas_unificado != 0
                       ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
                                        "para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                       : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                                        "não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Foca(this, DBEdit3);
        // Abort leaves by exception, so the description below is not written and a caller such as
        // b_empenhoClick stops as well.
        Abort();
    }
    // 4.
    if (!EmEdicao(l)) l->Edit();
    // The text combines code and description: code 42 with "Energia" becomes "(42) Energia". The
    // description must be the first column of both statements.
    F(l, "DESCRICAO_EMPENHO")->SetAsString(QStringLiteral("(") + F(l, "CODIGO_EMPENHO")->AsString().trimmed() + QStringLiteral(") ") +
                                           q->Fields()[0]->AsString().trimmed());
}

// The cost-object search of the line's commitment (account, in the unified chart).
static QString SqlObjetos(int unificado, TQuery* conta, bool contaFiltra) {
    // Without the account filter, the unified chart offers all active objects of the session user.
    // The flag must match the caller's binding, as :CODIGO_CONTA_CONTABIL is in the text only when
    // it is true.
    if (unificado == 1) return ObjetosDoUsuario(contaFiltra ? kDaConta : QString());
    (void)conta;
    return ObjetosDoUsuario(kDoEmpenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject*) {
    Foca(this, DBEdit2);
    TDataSet* l = Linha();
    bool filtra = false;
    if (plano_contas_unificado == 1) {
        // Reads the account again first, since the count and the account code below come from
        // Q_ContaContabil.
        verifica_conta_contabil(F(l, "CODIGO_EMPENHO")->AsFloat());
        // The list is narrowed when the account has several objects. With 3 linked objects the
        // user sees those of the three that are his; with 0 there is nothing to narrow by and his
        // whole list is shown.
        filtra = ObjetosDaConta() > 1;
    }
    // The account is read only when the filter applies; otherwise Q_ContaContabil may be closed or
    // without a row.
    const Variant conta = filtra ? Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value() : Variant();
    const Variant empenho = F(l, "CODIGO_EMPENHO")->Value();
    const double empresa = Empresa();
    const int unificado = plano_contas_unificado;
    const Variant v = Pesquisa(AtivaBlocosTexto(SqlObjetos(plano_contas_unificado, Q_ContaContabil, filtra),
                                                   QStringList{QStringLiteral("CRITERIO-01")}, false),
                               2, [=](TQuery& q) {
                                   // Each parameter is set under the same condition that put it
                                   // into the text in SqlObjetos. The two places must change
                                   // together.
                                   if (filtra) q.ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(conta);
                                   if (unificado != 1) {
                                       q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
                                       q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
                                   }
                               });
    if (VarIsNull(v)) return;
    if (!EmEdicao(l)) l->Edit();
    F(l, "CODIGO_OBJETO_CUSTO")->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

// Shows the account that the database function finds for commitment, company and cost object
// together. The caption is emptied when there is none, so it does not keep the account of another
// combination.
void TF_Titulo_Pagar_Detalhe_Custo::MostraContaContabil() {
    TDataSet* l = Linha();
    auto q = Consulta(QString::fromUtf8(kContaPorCodigo));
    q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(F(l, "CODIGO_EMPENHO")->Value());
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(F(l, "CODIGO_OBJETO_CUSTO")->Value());
    q->Open();
    L_Conta_Contabil->SetCaption(q->IsEmpty() ? QString() : q->Fields()[0]->AsString());
}

// Checks the cost object, then writes its description and the account caption. FormShow also calls
// it for an existing line, so it has to cope with a locked field.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject*) {
    TDataSet* l = Linha();
    const bool vazio = F(l, "CODIGO_OBJETO_CUSTO")->IsNull();
    // A locked field is not validated, as the user could not correct it. The account is still
    // shown if the combination of commitment, company and object is on record.
    if (!DBEdit2->Enabled() || DBEdit2->ReadOnly()) {
        if (!vazio) {
            auto ec = Consulta(QString::fromUtf8(kEmpenhoConta));
            ec->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(F(l, "CODIGO_EMPENHO")->Value());
            ec->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
            ec->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(F(l, "CODIGO_OBJETO_CUSTO")->Value());
            ec->Open();
            if (!ec->IsEmpty()) MostraContaContabil();
        }
        return;
    }
    if (vazio) return;
    // 1.
    bool filtra = false;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(F(l, "CODIGO_EMPENHO")->AsFloat());
        filtra = ObjetosDaConta() > 1;
        // Tested a second time because verifica_conta_contabil clears the object when the account
        // takes none; there is then nothing left to check.
        if (F(l, "CODIGO_OBJETO_CUSTO")->IsNull()) return;
    }
    // 2.
    auto q = Consulta(SqlObjetos(plano_contas_unificado, Q_ContaContabil, filtra));
    // Switching the criterion on turns the search list into a test of one code, so a typed object
    // must meet the same conditions as a listed one.
    AtivaBlocosSQL(*q, QStringList{QStringLiteral("CRITERIO-01")}, true);
    q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(F(l, "CODIGO_OBJETO_CUSTO")->Value());
    // Follows the condition that SqlObjetos used to add the account restriction.
    if (filtra) q->ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value());
    if (plano_contas_unificado != 1) {
        q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(F(l, "CODIGO_EMPENHO")->Value());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    }
    q->Open();
    // 3.
    if (q->IsEmpty()) {
        MessageDlg(plano_contas_unificado != 0
                       ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                                        "ativo ou não pertencer a esta conta contábil! Verifique o cadastro de Conta Contábil!")
                       : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                                        "ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Foca(this, DBEdit2);
        // Stops before the description and the account caption are updated, with the focus back on
        // the field to correct.
        Abort();
    }
    // 4.
    if (!EmEdicao(l)) l->Edit();
    F(l, "DESCRICAO_OBJETO_CUSTO")->SetAsString(q->Fields()[0]->AsString());
    // 5.
    MostraContaContabil();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject*) {
    Foca(this, DBEdit4);
    // The statement has no parameters, hence the empty binding function.
    const Variant v = Pesquisa(QString::fromUtf8(kHistoricos), 1, [](TQuery&) {});
    if (VarIsNull(v)) return;
    TDataSet* l = Linha();
    if (!EmEdicao(l)) l->Edit();
    F(l, "CODIGO_HISTORICO")->SetValue(v);
    // The line carries the history's internal ID beside its visible code, so the ID is looked up
    // from the code just picked.
    F(l, "ID_HISTORICO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                   QStringLiteral("CODIGO_HISTORICO"), v));
    DBEdit4Exit(DBEdit4);
}

// Fills the description from the code; a null code skips the lookup and clears the text. Unlike
// the other two exit handlers, this one neither warns nor aborts.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject*) {
    TDataSet* l = Linha();
    const Variant codigo = F(l, "CODIGO_HISTORICO")->Value();
    const Variant d = VarIsNull(codigo) ? Variant()
                                        : BuscaValorCampo(QStringLiteral("KALDO_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_HISTORICO"), codigo);
    if (!EmEdicao(l)) l->Edit();
    F(l, "DESCRICAO_HISTORICO")->SetValue(d);
}

// Saves the line. In return mode it writes the cached updates itself and closes the dialog;
// otherwise the inherited save does the work.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
    TDataSet* l = Linha();
    // Comes first because a menu command such as Grava1 does not move the focus, so the field
    // still being typed in would otherwise miss its exit check.
    ExecutaOnExit();
    // 1.
    if (DBEdit3->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), mtInformation, TMsgDlgButtons() << mbOK);
        Foca(this, DBEdit3);
        // Leaves before anything is posted, so the line stays open with what was typed.
        Abort();
    }
    // 2.
    if (Devolucao()) {
        try {
            // The order matters: Post moves the edits into the cache, ApplyUpdates sends them to
            // the database, and CommitUpdates clears the cache once they are accepted.
            l->Post();
            l->ApplyUpdates();
            l->CommitUpdates();
        } catch (...) {
            // After a failure the line goes back to edit mode so the user can correct it and try
            // again. The rethrow lets the error be reported and skips Close.
            if (!EmEdicao(l)) l->Edit();
            throw;
        }
        Close();
        return;
    }
    // 3.
    TF_DetailGrid2::B_GravaClick(Sender);
}

// In return mode this replaces the inherited closing with its own question about unsaved changes;
// otherwise the base form decides.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
    TDataSet* l = Linha();
    if (!Devolucao()) {
        TF_DetailGrid2::FormClose(Sender, Action);
    } else if (Action != caNone && (l->UpdatesPending() || RegistroAlterado(l))) {
        // Asked only if the closing has not been refused and something is unsaved. After a
        // successful save by B_GravaClick no update is pending, so the question does not normally
        // appear.
        if (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes) {
            // Follows the same sequence as the save button: post, apply, then clear the cache.
            l->Post();
            l->ApplyUpdates();
            l->CommitUpdates();
        }
    }
    // Runs for both modes, so the detail form's totals are read again after the dialog, whether
    // the line was saved or not.
    detalhe_->ReabreTotalCusto();
}

} // namespace kaldo
