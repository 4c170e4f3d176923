// The payable-title detail's financial distribution: the title's value split
// over commitments (ledger accounts in the unified chart) and cost objects,
// one stored line each; the checks a line passes before it is stored, and
// the lines generated from the title's incoming invoice or a distribution table.
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace dsql = titulo_pagar_distribuicao_sql;

namespace {

// Raises an error when the column is missing; the places where a missing column is tolerated use
// FindField instead.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// Gives back a closed query on Data_Base, still without parameters: the caller binds them and then
// opens or executes it. The unique_ptr frees it on leaving the scope, also when Para leaves by
// exception.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The field differs from the value the row was read with.
bool Mudou(TField* f) {
    // A null on one side alone counts as a change and two nulls do not; otherwise the values are
    // compared as text, which works for any field type. Null to 5 is a change, 5 to 5 is not.
    const Variant antes = f->OldValue();
    const Variant agora = f->Value();
    if (VarIsNull(antes) || VarIsNull(agora)) return VarIsNull(antes) != VarIsNull(agora);
    return VarToStr(antes) != VarToStr(agora);
}

bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// Moving the focus is best effort: a null or unfocusable control is skipped and a refused SetFocus
// is swallowed, so the caller goes on either way.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Abort raises the silent exception, so nothing after a call to Para runs. Inside BeforePost or
// BeforeDelete this cancels the operation on the line; inside a click handler it ends the click.
[[noreturn]] void Para(const QString& msg, TMsgDlgType tipo) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

QString Config(const char* coluna) { return VarToStr(BuscaConfiguracao(QString::fromLatin1(coluna))); }

// A null setting or one that is not a number reads as 0, so an unset switch compared with 1 counts
// as off.
double Numero(const Variant& v) {
    bool ok = false;
    const double d = VarIsNull(v) ? 0.0 : v.toDouble(&ok);
    return ok ? d : 0.0;
}

// A cost object or commitment as the checks bind it: empty takes part as 0.
Variant OuZero(TField* f) { return f->IsNull() ? Variant(0) : f->Value(); }

// The binds callback runs before Open, so it must set each parameter the text needs; the answer is
// whether at least one row came back.
bool Existe(const char* texto, const std::function<void(TQuery&)>& binds) {
    auto q = Consulta(texto);
    binds(*q);
    q->Open();
    return !q->IsEmpty();
}

// Reads the first column of the first row. No row gives 0, so for the permission checks an empty
// result and a count of zero refuse alike.
double Conta(const char* texto, const std::function<void(TQuery&)>& binds) {
    auto q = Consulta(texto);
    binds(*q);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

const QString kMensagemNota = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário "
    "ajustar a Distribuição Financeira da Nota!");

} // namespace

// Uses the line query, the tab sheet, the popup menu with its items and the three line buttons, so
// all of these must exist before it is called.
void TF_Titulo_Pagar_Detalhe::CriaDistribuicao() {
    TQuery* q = Q_Custo_Titulo_Pagar;
    // With cached updates a posted line stays in memory until ApplyUpdates, which writes it
    // through the insert, modify and delete texts of the update object attached below.
    q->SetCachedUpdates(true);
    q->SetRequestLive(true);
    Upd_Custo_Titulo_Pagar = Make<TUpdateSQL>(this, QStringLiteral("Upd_Custo_Titulo_Pagar"));
    Upd_Custo_Titulo_Pagar->InsertSQL().SetText(QString::fromUtf8(dsql::kUpdInsert));
    Upd_Custo_Titulo_Pagar->ModifySQL().SetText(QString::fromUtf8(dsql::kUpdModify));
    Upd_Custo_Titulo_Pagar->DeleteSQL().SetText(QString::fromUtf8(dsql::kUpdDelete));
    q->SetUpdateObject(Upd_Custo_Titulo_Pagar);
    // The cast skips a column that is missing or not numeric, as a display format belongs to
    // numeric fields. The totals are read again here, so each reopening of the lines also
    // refreshes the captions.
    q->AfterOpen = [this](TDataSet* d) {
        if (auto* v = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("VALOR"))))
            v->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        ReabreTotalCusto();
    };
    q->AfterScroll = [this](TDataSet*) { ReabreTotalCusto(); };
    // Fills the key from the sequence and links the line to its title before the user sees it, so
    // the editor opens on a row that already has its identity and a proposed value.
    q->OnNewRecord = [this](TDataSet* d) {
        F(d, "ID_CUSTO_TITULO_PAGAR")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_CUSTO_TITULO_PAGAR")));
        F(d, "SEQUENCIAL_TITULO_PAGAR")->SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
        // The totals must be fresh before the next line reads them: on a title of 1000 with 600
        // already distributed the new line proposes 400. Without a totals row it proposes the
        // title's whole value.
        ReabreTotalCusto();
        F(d, "VALOR")->SetAsFloat(Q_Total_Custo->IsEmpty() ? N(Titulo(), "VALOR") : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->AsFloat());
    };
    q->BeforePost = Method(this, &TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost);
    // A running count instead of a flag: the click handlers copy it before opening the editor and
    // compare afterwards, so a difference means that a line was posted.
    q->AfterPost = [this](TDataSet*) { ++linhasGravadas_; };
    // Placed on the dataset and not on the button, so the refusal holds whichever way the delete
    // is started.
    q->BeforeDelete = [this](TDataSet*) {
        if (TravaNotaEntrada()) Para(kMensagemNota, mtError);
    };
    DS_Custo_Titulo_Pagar = Make<TDataSource>(this, QStringLiteral("DS_Custo_Titulo_Pagar"));
    DS_Custo_Titulo_Pagar->SetDataSet(q);

    Q_Total_Custo = Make<TQuery>(this, QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Total_Custo->SQL().SetText(QString::fromUtf8(dsql::kTotalCusto));
    // The captions are set here, so every call of ReabreTotalCusto updates this form and the line
    // editor together. The editor is tested for null because the totals can open before it has
    // been created.
    Q_Total_Custo->AfterOpen = [this](TDataSet* d) {
        const QString mascara = S(Titulo(), "MASCARA");
        for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(mascara);
        const QString resto = ADistribuirTexto();
        L_ADistribuir->SetCaption(resto);
        // Without a totals row nothing is distributed, and the caption shows zero in the title's
        // own mask.
        L_Distribuido->SetCaption(d->IsEmpty() ? FormatFloat(mascara, 0) : d->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO"))->DisplayText());
        L_ValorTitulo->SetCaption(F(Titulo(), "VALOR")->DisplayText());
        if (F_Titulo_Pagar_Detalhe_Custo) {
            F_Titulo_Pagar_Detalhe_Custo->L_ADistribuir->SetCaption(resto);
            F_Titulo_Pagar_Detalhe_Custo->L_Distribuido->SetCaption(L_Distribuido->Caption());
        }
    };

    DBGrid2 = Make<TDBGrid>(this, TabSheet2, QStringLiteral("DBGrid2"), {8, 36, 980, 200});
    DBGrid2->SetDataSource(DS_Custo_Titulo_Pagar);
    // The grid only shows the lines; a double click on it goes to the same handler as the change
    // button, where the permission is checked.
    DBGrid2->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"VALOR", "Valor", 120}, Coluna{"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 400},
                            Coluna{"DESCRICAO_EMPENHO", "Empenho", 400}}) {
        TColumn* col = DBGrid2->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid2->SetPopupMenu(PopupMenu2);
    DBGrid2->OnDblClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);

    // The totals show in both charts; the distribution table row (Panel12) only in the unified one.
    auto* totais = Make<TPanel>(this, TabSheet2, QStringLiteral("pnlTotalCusto"), {8, 242, 980, 32});
    totais->SetCaption(QString());
    Panel12 = Make<TPanel>(this, TabSheet2, QStringLiteral("Panel12"), {8, 276, 980, 36});
    Panel12->SetCaption(QString());
    // The width decides the kind of label: left out or 0 gives a left-aligned text 100 wide, any
    // other width gives a right-aligned label of that width for an amount.
    auto rotulo = [this](TWinControl* pai, const QString& nome, const QString& texto, int x, int y, int w = 0) {
        auto* l = Make<TLabel>(this, pai, nome, {x, y, w ? w : 100, 16});
        l->SetCaption(texto);
        if (w) l->SetAlignment(taRightJustify);
        return l;
    };
    rotulo(totais, QStringLiteral("Label_ValorTitulo"), QStringLiteral("Valor Título"), 8, 8);
    L_ValorTitulo = rotulo(totais, QStringLiteral("L_ValorTitulo"), QString(), 100, 8, 120);
    rotulo(totais, QStringLiteral("Label_Distribuido"), QStringLiteral("Distribuído"), 250, 8);
    L_Distribuido = rotulo(totais, QStringLiteral("L_Distribuido"), QString(), 340, 8, 120);
    rotulo(totais, QStringLiteral("Label_ADistribuir"), QStringLiteral("A Distribuir"), 490, 8);
    L_ADistribuir = rotulo(totais, QStringLiteral("L_ADistribuir"), QString(), 580, 8, 120);
    rotulo(Panel12, QStringLiteral("Label_Tabela"), QStringLiteral("Tabela"), 8, 10);
    Edit2 = Make<TEdit>(this, Panel12, QStringLiteral("Edit2"), {100, 7, 80, 21});
    SpeedButton4 = Make<TSpeedButton>(this, Panel12, QStringLiteral("SpeedButton4"), {182, 7, 22, 21});
    SpeedButton4->SetCaption(QStringLiteral("..."));
    Label44 = Make<TLabel>(this, Panel12, QStringLiteral("Label44"), {210, 10, 400, 16});
    Label44->SetCaption(QString());
    SpeedButton5 = Make<TSpeedButton>(this, Panel12, QStringLiteral("SpeedButton5"), {620, 7, 80, 22});
    SpeedButton5->SetCaption(QStringLiteral("Aplicar"));

    b_adiciona->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
    b_modifica->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
    b_exclui->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
    Adiciona1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
    Modifica1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
    Exclui1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
    SpeedButton4->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::SpeedButton4Click);
    SpeedButton5->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::SpeedButton5Click);
    Edit2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::Edit2Exit);
    // F3 presses the search button, so key and mouse share one path.
    Edit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) SpeedButton4->Click();
    };
    // The editor is one global form, so it is created only when the pointer is still null.
    if (!F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(Application, this);
}

bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const { return browse_->utiliza_devolucao; }

// With the totals closed or empty nothing counts as distributed, so what remains is the title's
// full value.
QString TF_Titulo_Pagar_Detalhe::ADistribuirTexto() const {
    if (Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty()) return Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->DisplayText();
    return F(Titulo(), "VALOR")->DisplayText();
}

// The query is closed before the parameter is set so that Open runs it again for the current
// title; its AfterOpen then writes the captions.
void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total_Custo->Open();
}

// A refusal leaves through Para, so the function returns nothing but true and callers need not
// test the result. The operation only picks the word for the message: 1 gives "alterar", and a
// number outside 0 to 2 falls back to "adicionar".
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int operacao) {
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString palavra = QString::fromLatin1(palavras[operacao < 0 || operacao > 2 ? 0 : operacao]);
    auto permite = Consulta(dsql::kPermiteExcluir);
    permite->Open();
    // One permission covers all three operations, and here a missing row refuses just as a 0 does.
    if (permite->IsEmpty() || permite->Fields()[0]->AsFloat() == 0)
        Para(QStringLiteral("Usuário não possui permissão para ") + palavra + QStringLiteral(" a Distribuição Financeira !"), mtInformation);
    // The second permission matters only when the approval setting is 1, the title's situation is
    // A or V and its origin is not P; in any other case the first permission is enough.
    if (Numero(BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) != 1) return true;
    TDataSet* t = Titulo();
    const QString situacao = S(t, "SITUACAO_APROVACAO");
    if (situacao != QLatin1String("A") && situacao != QLatin1String("V")) return true;
    if (S(t, "ORIGEM") == QLatin1String("P")) return true;
    auto altera = Consulta(titulo_pagar_detalhe_sql::kAlteraDistribuicao);
    altera->Open();
    // Only a row holding 0 refuses here; no row lets the user through, the opposite of the first
    // permission.
    if (!altera->IsEmpty() && altera->Fields()[0]->AsFloat() == 0)
        Para(QStringLiteral("Usuário não possui permissão para ") + palavra +
                 QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
             mtInformation);
    return true;
}

// The title stored, without closing, before a line of it is added or changed.
void TF_Titulo_Pagar_Detalhe::GuardaTituloParaLinha() {
    // Post needs a dataset in edit or insert, so a title in browse is opened for editing first.
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) t->Edit();
    if (browse_->utiliza_devolucao) Gravar(t);
    else {
        // The order counts: Post moves the edits to the cache, ApplyUpdates writes them to the
        // database and CommitUpdates then clears the cache. The last Edit puts the title back in
        // the state the form works in.
        t->Post();
        t->ApplyUpdates();
        t->CommitUpdates();
        t->Edit();
    }
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject*) {
    VerificaPermissaoDistribuicao(0);
    TDataSet* t = Titulo();
    // For a title in browse with VALOR unchanged, the click just opens the title for editing and
    // adds no line. The next click finds it in edit and goes on to the line.
    if (!EmEdicao(t) && !Mudou(F(t, "VALOR"))) {
        t->Edit();
        return;
    }
    GuardaTituloParaLinha();
    TF_Titulo_Pagar_Detalhe_Custo* e = F_Titulo_Pagar_Detalhe_Custo;
    // Must be read before the editor opens, as a post inside it raises the counter.
    const int antes = linhasGravadas_;
    if (browse_->utiliza_devolucao) {
        // Insert fires OnNewRecord, so key, title and proposed value are in place when the modal
        // editor appears. In the other branch NovoRegistro is handed the dataset instead.
        Q_Custo_Titulo_Pagar->Insert();
        e->ShowModal();
    } else {
        e->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    // Only a stored line regenerates: a cancelled dialog leaves the lines as they are.
    if (linhasGravadas_ != antes) GeraCustoTituloPagar();
    if (!EmEdicao(t)) t->Edit();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject*) {
    VerificaPermissaoDistribuicao(1);
    // The button's state is tested because the popup item and the grid's double click also arrive
    // here, and they do not depend on the button being enabled.
    if (!b_modifica->Enabled() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    TDataSet* t = Titulo();
    // A new title, or one whose value changed, is stored before its line is touched. This leaves
    // the line in edit, which is why the return branch below tests the state before calling Edit
    // again.
    if (t->State() == dsInsert || Mudou(F(t, "VALOR"))) {
        GuardaTituloParaLinha();
        Q_Custo_Titulo_Pagar->Edit();
    }
    TF_Titulo_Pagar_Detalhe_Custo* e = F_Titulo_Pagar_Detalhe_Custo;
    const int antes = linhasGravadas_;
    if (browse_->utiliza_devolucao) {
        if (!EmEdicao(Q_Custo_Titulo_Pagar)) Q_Custo_Titulo_Pagar->Edit();
        e->ShowModal();
    } else {
        e->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
    if (linhasGravadas_ != antes) GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject*) {
    VerificaPermissaoDistribuicao(2);
    if (Q_Custo_Titulo_Pagar->IsEmpty()) return;
    // In return mode the deletion is carried out here and written at once. If BeforeDelete
    // refuses, its exception skips the writing and the warning below.
    if (browse_->utiliza_devolucao) {
        Q_Custo_Titulo_Pagar->Delete();
        Q_Custo_Titulo_Pagar->ApplyUpdates();
        Q_Custo_Titulo_Pagar->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    }
    ReabreTotalCusto();
    // With lines of 600 and 400 on a title of 1000, deleting the second leaves 400 and the warning
    // names that amount. Without a totals row the whole value is reported as missing.
    const double falta = Q_Total_Custo->IsEmpty() ? N(Titulo(), "VALOR") : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->AsFloat();
    if (Q_Total_Custo->IsEmpty() || falta > 0)
        MessageDlg(QStringLiteral("Atenção! Faltam ") + FloatToStr(falta) + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
}

// True when the title's incoming invoice carries its own distribution.
bool TF_Titulo_Pagar_Detalhe::TravaNotaEntrada() {
    TDataSet* t = Titulo();
    // Both the title and, further down, its invoice must have origin M; a title without an invoice
    // is never locked. The fields already at hand are tested first, which saves the query for
    // other titles.
    if (F(t, "SEQUENCIAL_NOTA_ENTRADA")->IsNull() || S(t, "ORIGEM") != QLatin1String("M")) return false;
    auto nota = Consulta(dsql::kNotaEntradaOrigem);
    nota->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(F(t, "SEQUENCIAL_NOTA_ENTRADA")->Value());
    nota->Open();
    if (nota->IsEmpty() || nota->Fields()[0]->AsString() != QLatin1String("M")) return false;
    const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    TField* entrada = nota->Fields()[1];
    if (VarIsNull(desde) || entrada->IsNull()) return false;
    // The lock begins at the configured moment itself: an invoice whose date equals it is locked,
    // an earlier one is free. If either date is null there is no lock.
    return QDateTimeToDateTime(desde.toDateTime()) <= entrada->AsDateTime();
}

// The numbered steps run in order and the first one that fails cancels the post. Two steps also
// write to the line: step 7 can clear the cost object, and step 9 sets the history's id.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet* d) {
    TDataSet* t = Titulo();
    const Variant empresa = F(t, "CODIGO_EMPRESA")->Value();
    const Variant empenho = OuZero(F(d, "CODIGO_EMPENHO"));
    const Variant objeto = OuZero(F(d, "CODIGO_OBJETO_CUSTO"));
    // Kept apart because OuZero turns an empty object into 0, after which empty can no longer be
    // told from a value.
    const bool temObjeto = !F(d, "CODIGO_OBJETO_CUSTO")->IsNull();
    TF_Titulo_Pagar_Detalhe_Custo* e = F_Titulo_Pagar_Detalhe_Custo;
    const bool unificado = plano_contas_unificado == 1;
    // In the unified chart steps 1 to 4 count only for an account with several cost objects.
    const bool conta = !unificado || (e && e->ObjetosDaConta() > 1);
    auto empresaEmpenho = [&](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
    };
    auto todos = [&](TQuery& q) {
        empresaEmpenho(q);
        q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
    };
    // Builds the callback that binds the unified chart's query. The object and the flag are
    // captured by value because the returned function outlives this call's parameters; references
    // to them would dangle when Conta runs it.
    auto unificada = [&](const Variant& obj, int obrigatoria) {
        return [&, obj, obrigatoria](TQuery& q) {
            q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
            q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(obj);
            q.ParamByName(QStringLiteral("CONTA_OBRIGATORIA")).SetAsFloat(obrigatoria);
        };
    };
    // METODO_C switches off steps 1 and 2 alone; steps 3 and 4 still apply.
    const bool metodoC = Config("calculo_faturamento") == QLatin1String("METODO_C");
    // 1.
    if (!metodoC && conta) {
        // The unified query gets a null object and flag 0, so this step tests the account by
        // itself; the object has its turn in step 2.
        const double n = unificado ? Conta(dsql::kContaUsuario, unificada(Variant(), 0)) : Conta(dsql::kEmpenhoUsuario, empresaEmpenho);
        if (n == 0)
            Para(unificado ? QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!")
                           : QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"),
                 mtWarning);
    }
    // 2.
    if (!metodoC && conta && temObjeto) {
        // The same unified query as in step 1, now with the line's object and flag 1. A line
        // without an object skips this step.
        const double n = unificado ? Conta(dsql::kContaUsuario, unificada(objeto, 1)) : Conta(dsql::kObjetoUsuario, todos);
        if (n == 0)
            Para(unificado ? QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                                            "verifique no Plano de Contas Unificado, aba Objeto Custo!")
                           : QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"),
                 mtWarning);
    }
    // 3.
    if (conta) {
        // Unlike steps 2 and 4, this one also runs for a line without an object, which then takes
        // part as 0.
        const bool ok = unificado ? Existe(dsql::kContaObjeto,
                                           [&](TQuery& q) {
                                               q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
                                               q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
                                           })
                                  : Existe(dsql::kEmpenhoObjeto, todos);
        if (!ok)
            Para(unificado ? QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!")
                           : QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"),
                 mtWarning);
    }
    // 4.
    if (conta && temObjeto) {
        // In the unified chart this differs from step 2 by flag 0. With separate charts query and
        // values are the same as there, so it adds a check only under METODO_C, where step 2 did
        // not run.
        const double n = unificado ? Conta(dsql::kContaUsuario, unificada(objeto, 0)) : Conta(dsql::kObjetoUsuario, todos);
        if (n == 0) Para(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
    }
    // 5.
    if (!Existe(dsql::kGrupoEmpenho, [&](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho); }))
        Para(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), mtError);
    // 6.
    {
        auto prazo = Consulta(titulo_pagar_detalhe_sql::kPrazoMinimo);
        prazo->ParamByName(QStringLiteral("data_vencimento")).SetValue(F(t, "DATA_VENCIMENTO")->Value());
        prazo->ParamByName(QStringLiteral("data_emissao")).SetValue(F(t, "DATA_EMISSAO")->Value());
        prazo->ParamByName(QStringLiteral("codigo_empresa_local")).SetValue(F(t, "CODIGO_EMPRESA_LOCAL")->Value());
        prazo->Open();
        double minimo = prazo->IsEmpty() ? 0 : prazo->Fields()[0]->AsFloat();
        const double dias = prazo->IsEmpty() ? 0 : prazo->Fields()[1]->AsFloat();
        const double porEmpenho = Conta(dsql::kPrazoEmpenho, empresaEmpenho);
        // A commitment's own term of 0 or more replaces the general minimum, and a negative one
        // leaves it. With a general 10 and 7 days to run, a term of 5 passes, while -1 keeps the
        // 10 and the line needs a release. A final minimum of 0 switches the check off.
        if (porEmpenho >= 0) minimo = porEmpenho;
        // The release is looked up only when the term is too short, because the conditions are
        // evaluated left to right; a result other than 0 lets the line through.
        if (minimo > 0 && dias < minimo &&
            VerificaLiberacaoVencimentoPagar(S(t, "NUMERO_TITULO"), UsuarioAtual().trimmed().toUpper(), F(t, "DATA_VENCIMENTO")->AsDateTime(),
                                             N(t, "CODIGO_FORNECEDOR"), N(t, "CODIGO_EMPRESA")) == 0)
            Para(QStringLiteral("O prazo de vencimento deve ser maior que ") + FloatToStr(minimo) + QStringLiteral(" dias!"), mtInformation);
    }
    // 7.
    if (e && e->plano_contas_unificado == 1) {
        // Q_ContaContabil is read right below, so this call has to come first for the query to
        // match the line's commitment.
        e->verifica_conta_contabil(Numero(empenho));
        TQuery* c = e->Q_ContaContabil;
        const bool achou = c->Active() && !c->IsEmpty();
        if (achou && c->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsFloat() >= 1 &&
            !Existe(dsql::kObjetoDaConta, [&](TQuery& q) {
                q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(OuZero(F(d, "CODIGO_OBJETO_CUSTO")));
                q.ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value());
            }))
            Para(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        // Code and description are cleared together so the grid does not go on showing the name of
        // a removed object. This comes after the object check above, which still needs the code.
        if (!achou || c->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsFloat() == 0) {
            F(d, "CODIGO_OBJETO_CUSTO")->Clear();
            F(d, "DESCRICAO_OBJETO_CUSTO")->Clear();
        }
        if (!F(d, "CODIGO_EMPENHO")->IsNull()) {
            auto q = Consulta(dsql::kContaValida);
            AtivaBlocosSQL(*q, QStringList{QStringLiteral("CRITERIO-01")}, true);
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
            q->Open();
            if (q->IsEmpty())
                Para(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                                    "Plano de Contas! "),
                     mtError);
        }
    }
    // 8.
    if (TravaNotaEntrada()) {
        // On a locked title a change of value or remark passes, while a new line or another
        // commitment or object does not. As this runs after step 7, an object cleared there counts
        // as a change too.
        const bool novo = d->State() == dsInsert;
        auto mudou = [d](const char* c) { return Mudou(F(d, c)); };
        if (novo || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) Para(kMensagemNota, mtError);
    }
    // 9.
    {
        // The user types the code but the line also stores the id, so it is derived again at each
        // post. An empty code gives a null id, which also removes the id of an earlier history.
        const Variant codigo = F(d, "CODIGO_HISTORICO")->Value();
        const Variant id = VarIsNull(codigo) || VarToStr(codigo).isEmpty()
                               ? Variant()
                               : BuscaValorCampo(QStringLiteral("KALDO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                 QStringLiteral("CODIGO_HISTORICO"), codigo);
        F(d, "ID_HISTORICO")->SetValue(id);
    }
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    TDataSet* t = Titulo();
    if (!t->Active() || t->IsEmpty()) return;
    // 1.
    if (DBEdit7->Focused()) Foca(dbMultaPerc);
    // 2.
    if (F(t, "SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
    auto guardado = Consulta(dsql::kValorTitulo);
    guardado->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    guardado->Open();
    // Lines are generated when there are none or when the title's value differs from the stored
    // one. Stored 1000 and 1200 on screen goes on; 1000 in both with lines present stops here. A
    // title not yet stored counts as different.
    const bool semLinhas = !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty();
    const bool outroValor = guardado->IsEmpty() || guardado->Fields()[0]->AsFloat() != N(t, "VALOR");
    if (!semLinhas && !outroValor) return;
    // 3.
    const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // The title's issue date is what counts here, whereas TravaNotaEntrada looks at a date of the
    // invoice. A title issued exactly at the configured moment goes on; a missing date on either
    // side stops.
    if (VarIsNull(desde) || F(t, "DATA_EMISSAO")->IsNull() ||
        QDateTimeToDateTime(desde.toDateTime()) > F(t, "DATA_EMISSAO")->AsDateTime())
        return;
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // 4.
    if (t->State() == dsEdit) {
        // The generating block receives the keys and the due date but not the value, so VALOR is
        // stored beforehand. This must stay after the comparison above, which would otherwise find
        // both values equal.
        auto upd = Consulta(dsql::kGravaValor);
        upd->ParamByName(QStringLiteral("VALOR")).SetValue(F(t, "VALOR")->Value());
        upd->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
        upd->ExecSQL();
        GuardaTituloParaLinha();
    }
    // 5. The block's COMMIT: the session's pending work goes with it.
    {
        auto gera = Consulta(dsql::kGeraCusto);
        gera->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(F(t, "SEQUENCIAL_NOTA_ENTRADA")->Value());
        gera->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
        gera->ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(F(t, "DATA_VENCIMENTO")->Value());
        gera->Open();
        if (db->InTransaction()) db->CommitPoint();
    }
    // 6.
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Custo_Titulo_Pagar->Open();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TObject*) {
    // The search form is shared through a global pointer and created at first use. Its query is
    // closed first so the new search does not start on an open one.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->Query->Close();
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(dsql::kTabelasRateio), 1, 1, 1, pgWordSearch);
    // A null result means nothing was chosen, and the number and description stay as they were.
    if (VarIsNull(v)) return;
    Edit2->SetText(VarToStr(v));
    // Setting the text from code does not fire OnExit, so the handler is called by hand to show
    // the table's description.
    Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(TObject*) {
    bool ok = false;
    // Text that is not a number, or a number with no table, leaves the description blank.
    // SpeedButton5Click quotes this label in its question, so it has to follow the number.
    const double id = Edit2->Text().trimmed().toDouble(&ok);
    if (!ok) {
        Label44->SetCaption(QString());
        return;
    }
    auto q = Consulta(dsql::kTabelaRateio);
    q->ParamByName(QStringLiteral("ID_TABELA_RATEIO")).SetAsFloat(id);
    q->Open();
    Label44->SetCaption(q->IsEmpty() ? QString() : q->Fields()[0]->AsString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TObject*) {
    TDataSet* t = Titulo();
    // 1.
    if (t->State() == dsInsert || Mudou(F(t, "VALOR")) || (t->State() == dsEdit && F(t, "DATA_BAIXA")->IsNull())) {
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            Grava();
            // Puts the title back in edit if Grava left it in another state.
            if (!EmEdicao(t)) t->Edit();
        }
    }
    // 2.
    bool ok = false;
    // The number is read again from the edit, not taken from the label, which only holds the
    // description; "12" with spaces around it gives 12.
    const double id = Edit2->Text().trimmed().toDouble(&ok);
    if (Edit2->Text().trimmed().isEmpty() || !ok) return;
    // 3.
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label44->Caption() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // 4. The block's COMMIT: the session's pending work goes with it.
    auto q = Consulta(dsql::kIncluiTabela);
    q->ParamByName(QStringLiteral("p_id_tabela_rateio")).SetAsFloat(id);
    // The title's key is read after step 1, so a title that was new is already stored when the
    // block receives its key.
    q->ParamByName(QStringLiteral("p_sequencial_titulo_pagar")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    q->Open();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    if (db->InTransaction()) db->CommitPoint();
    // The open query still holds the lines from before the block, so it is closed and run again to
    // show the included ones.
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Custo_Titulo_Pagar->Open();
}

} // namespace kaldo
