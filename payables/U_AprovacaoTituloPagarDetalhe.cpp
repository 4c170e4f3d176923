/*
 * Builds a consultation form in code and fills it from four queries, two keyed by the receivable
 * title and two by the order. The two keys are stored in the form and bound as query parameters,
 * and the rows reach the labels and grids through one data source per query.
 * MostraDetalhesDevolucao runs the whole life of the form: create, set titulo_historico, open with
 * both keys, show modally, free. The flag has to be set before the show, because the show handler
 * reruns the queries only when it is true. The stored title key also drives the receivable editor
 * opened from the tool bar.
 */
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/U_AprovacaoTituloPagarDetalhe_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = aprovacao_detalhe_sql;

TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

const QString kDinheiro = QStringLiteral("##,###,##0.00");

TQuery* NovaQuery(TComponent* owner, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(owner, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TDataSource* Fonte(TComponent* owner, const char* nome, TDataSet* ds) {
    auto* s = Make<TDataSource>(owner, QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

// A name the query does not return, or a field that is not numeric, is skipped without an error.
// It runs from AfterOpen because the fields are there to be formatted once the query is open, and
// each reopening formats them again.
void Formatos(TDataSet* d, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromUtf8(c)))) f->SetDisplayFormat(kDinheiro);
}

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// Owner and parent differ here: the form owns and frees the grid, while the tab passed as pai
// displays it. Because columns are added explicitly, the grid shows just those and in the given
// order, whatever else the query returns.
TDBGrid* Grade(TComponent* owner, TWinControl* pai, const char* nome, TDataSource* fonte, std::initializer_list<Coluna> colunas) {
    auto* g = Make<TDBGrid>(owner, pai, QString::fromLatin1(nome));
    g->SetAlign(alClient);
    g->SetDataSource(fonte);
    g->SetReadOnly(true);
    for (const Coluna& c : colunas) {
        TColumn* col = g->Columns()->Add();
        col->SetFieldName(QString::fromUtf8(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    return g;
}

} // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* owner) : TF_Consult_Form(owner) {
    SetName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Devolução"));
    SetClientWidth(760);
    SetClientHeight(440);

    // Creation order matters: the data sources take the query pointers, and the labels and grids
    // further down take the data sources. Nothing is opened yet, since the keys arrive later
    // through Abre.
    Q_Detalhes = NovaQuery(this, "Q_Detalhes", sql::kDetalhes);
    Q_Instrucao = NovaQuery(this, "Q_Instrucao", sql::kInstrucao);
    Q_Comissao = NovaQuery(this, "Q_Comissao", sql::kComissao);
    Q_Comissao->AfterOpen = [](TDataSet* d) { Formatos(d, {"Qtd Devolvida", "Desconto", "Desc. Comissão"}); };
    Q_ContaCorrente = NovaQuery(this, "Q_ContaCorrente", sql::kContaCorrente);
    // Formats more than the grid needs: VALOR_PEDIDO, VALOR_COMISSAO and EXTORNO_COMISSAO are
    // shown by the bottom panel, which reads the same query.
    Q_ContaCorrente->AfterOpen = [](TDataSet* d) {
        Formatos(d, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
    };
    DS_Detalhes = Fonte(this, "DS_Detalhes", Q_Detalhes);
    DS_Instrucao = Fonte(this, "DS_Instrucao", Q_Instrucao);
    DS_Comissao = Fonte(this, "DS_Comissao", Q_Comissao);
    DS_ContaCorrente = Fonte(this, "DS_ContaCorrente", Q_ContaCorrente);

    // ---- the tool bar and its popup
    b_detalhe->SetCaption(QStringLiteral("&Título Receber"));
    b_detalhe->SetHint(QStringLiteral("Visualiza o título a receber"));
    b_detalhe->SetWidth(95);
    b_imprime->SetCaption(QStringLiteral("&Pedido"));
    b_imprime->SetHint(QStringLiteral("Visualiza o pedido"));
    b_imprime->SetEnabled(false);
    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    TituloReceber1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("TituloReceber1"), QStringLiteral("Título Receber"), scCtrl | 'T');
    Pedido1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Pedido1"), QStringLiteral("Pedido"), scCtrl | 'P');
    SetPopupMenu(PopupMenu1);

    // ---- the header
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 760, 52});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    const struct {
        const char* rotulo;
        const char* campo;
        TBounds r;
        TDBText** texto;
    } cabecalho[] = {{"Pedido", "SEQUENCIAL_PEDIDO", {8, 6, 120, 14}, &DBText1},
                     {"Nota Fiscal", "NOTA_SAIDA", {200, 6, 550, 14}, &DBText2},
                     {"Agente", "REPRESENTANTE", {8, 28, 340, 14}, &DBText3},
                     {"Título", "NUMERO_TITULO", {400, 28, 200, 14}, &DBText4}};
    // The counter runs on through both loops, because component names must be unique under one
    // owner: the header takes Label1 to Label4, the totals Label5 to Label7, and the DBText names
    // follow the same numbers.
    int n = 1;
    for (const auto& c : cabecalho) {
        auto* l = Make<TLabel>(this, Panel1, QStringLiteral("Label%1").arg(n), {c.r.left, c.r.top, 70, 14});
        l->SetCaption(QString::fromUtf8(c.rotulo));
        // The bounds in the table cover caption and value together. For the agent, left 8 and
        // width 340 give a caption at 8 and a value starting at 80 that is 268 wide.
        auto* t = Make<TDBText>(this, Panel1, QStringLiteral("DBText%1").arg(n),
                                {c.r.left + 72, c.r.top, c.r.width - 72, c.r.height});
        t->SetDataSource(DS_Detalhes);
        t->SetDataField(QString::fromLatin1(c.campo));
        t->Font()->SetColor(clNavy);
        t->Font()->SetStyle(TFontStyles() << fsBold);
        *c.texto = t;
        ++n;
    }

    // ---- the totals
    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 400, 760, 40});
    Panel2->SetAlign(alBottom);
    Panel2->SetCaption(QString());
    const struct {
        const char* rotulo;
        const char* campo;
        int left;
        TDBText** texto;
    } totais[] = {{"Total Valor Base", "VALOR_PEDIDO", 8, &DBText5},
                  {"Comissão", "VALOR_COMISSAO", 260, &DBText6},
                  {"Extorno Comissão", "EXTORNO_COMISSAO", 510, &DBText7}};
    for (const auto& c : totais) {
        auto* l = Make<TLabel>(this, Panel2, QStringLiteral("Label%1").arg(n), {c.left, 4, 110, 14});
        l->SetCaption(QString::fromUtf8(c.rotulo));
        auto* t = Make<TDBText>(this, Panel2, QStringLiteral("DBText%1").arg(n), {c.left, 20, 110, 14});
        t->SetDataSource(DS_ContaCorrente);
        t->SetDataField(QString::fromLatin1(c.campo));
        t->SetAlignment(taRightJustify);
        t->Font()->SetColor(clNavy);
        t->Font()->SetStyle(TFontStyles() << fsBold);
        *c.texto = t;
        ++n;
    }

    // ---- the three tabs
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    // Attaching the sheet to the page control is what makes it a tab, so the order of the three
    // calls is the order of the tabs.
    auto aba = [this](const char* nome, const char* titulo) {
        auto* t = Make<TTabSheet>(this, QString::fromLatin1(nome));
        t->SetPageControl(PageControl1);
        t->SetCaption(QString::fromUtf8(titulo));
        return t;
    };
    TabSheet1 = aba("TabSheet1", "Instruções");
    TabSheet2 = aba("TabSheet2", "Itens Devolvidos");
    TabSheet3 = aba("TabSheet3", "Conta Corrente");
    DBGrid1 = Grade(this, TabSheet1, "DBGrid1", DS_Instrucao,
                    {{"DATA", "Data", 70}, {"USERNAME", "Usuário", 90}, {"DESCRICAO", "Descrição", 200},
                     {"COMPLEMENTO", "Complemento", 120}, {"OBSERVACAO_MOSTRAR", "Observação", 240}});
    // Column indexes start at zero, so 3 is the fourth column, COMPLEMENTO; inserting a column
    // before it would move the colour.
    DBGrid1->Columns()->Items(3)->SetColor(clInfoBk);
    DBGrid2 = Grade(this, TabSheet2, "DBGrid2", DS_Comissao,
                    {{"Produto", "Produto", 260}, {"Qtd Devolvida", "Qtde Devolvida", 100}, {"Desconto", "Desconto", 90},
                     {"Motivo", "Motivo", 180}, {"Tipo", "Tipo", 100}});
    DBGrid3 = Grade(this, TabSheet3, "DBGrid3", DS_ContaCorrente,
                    {{"TIPO", "Tipo", 36}, {"DATA_CRIACAO", "Data Criação", 80}, {"USUARIO", "Usuário", 90},
                     {"DATA", "Liberação", 70}, {"DOCUMENTO", "Documento", 110}, {"VALOR", "Comissão", 85},
                     {"VALOR_BASE", "Valor Base", 90}, {"ALIQUOTA_COMISSAO", "Alíquota", 70}});

    b_detalhe->OnClick = Method(this, &TF_AprovacaoTituloPagarDetalhe::b_detalheClick);
    TituloReceber1->OnClick = [this](TObject* s) { b_detalheClick(s); };
    // "Pedido" has nothing to open from here.
    Pedido1->OnClick = [](TObject*) {};
    OnShow = Method(this, &TF_AprovacaoTituloPagarDetalhe::FormShow);
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() {
    // Compared first, so that freeing one form does not clear the pointer of another that has been
    // stored since.
    if (F_AprovacaoTituloPagarDetalhe == this) F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::AbreConsultas() {
    const std::pair<TQuery*, const char*> consultas[] = {{Q_Detalhes, "sequencial_titulo_receber"},
                                                         {Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"},
                                                         {Q_Comissao, "sequencial_pedido"},
                                                         {Q_ContaCorrente, "sequencial_pedido"}};
    for (const auto& [q, parametro] : consultas) {
        // Closing first makes Open run the statement again with the new value; opening an already
        // open query would keep the old rows.
        q->Close();
        q->ParamByName(QString::fromLatin1(parametro))
            .SetValue(q == Q_Detalhes || q == Q_Instrucao ? sequencial_titulo_receber : sequencial_pedido);
        q->Open();
    }
}

void TF_AprovacaoTituloPagarDetalhe::Abre(const Variant& tituloReceber, const Variant& pedido) {
    sequencial_titulo_receber = tituloReceber;
    sequencial_pedido = pedido;
    AbreConsultas();
}

void MostraDetalhesDevolucao(TComponent* owner, const Variant& tituloReceber, const Variant& pedido) {
    // The smart pointer frees the form on every way out, also when opening a query or the modal
    // show throws.
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe, TFormFree> tela(CreateForm<TF_AprovacaoTituloPagarDetalhe>(owner));
    F_AprovacaoTituloPagarDetalhe = tela.get();
    tela->titulo_historico = true;
    tela->Abre(tituloReceber, pedido);
    tela->ShowModal();
}

// A form shown without titulo_historico stops after the base handler and keeps whatever the
// queries held. Otherwise the queries run again, so opening through MostraDetalhesDevolucao
// executes each of them twice.
void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject* Sender) {
    TF_Consult_Form::FormShow(Sender);
    if (!titulo_historico) return;
    AbreConsultas();
    PageControl1->SetActivePage(TabSheet1);
    b_imprime->SetEnabled(false);
}

// The receivable title, read-only in its editor; the browse made for it goes
// on every path.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject*) {
    std::unique_ptr<TF_Titulo_Receber_Novo, TFormFree> titulos(CreateForm<TF_Titulo_Receber_Novo>(this));
    F_Titulo_Receber_Novo = titulos.get();
    TQuery* q = titulos->Q_Titulo_Receber;
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(sequencial_titulo_receber);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    // Read only after the browse exists: nothing here creates the editor, so the pointer has to
    // come from creating the browse.
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    HabilitaControles(d, false);
    // Must follow the blanket disabling above, or the user would have no enabled exit button.
    d->B_Sair->SetEnabled(true);
    d->Novo1->SetVisible(false);
    d->b_parcela->SetVisible(false);
    d->AdrockDBRadioGroup1->SetReadOnly(true);
    d->Grava1->SetVisible(false);
    // Comes last, once the editor is locked down, since this is the call that opens it.
    titulos->B_AlteraClick(nullptr);
}

} // namespace kaldo
