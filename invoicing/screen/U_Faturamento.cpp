/*
 * Runs the invoicing screen: it searches load lists and their manifests by period and company,
 * keeps the status counters of the invoicing date and prints the delivery order. The constructor
 * builds datasets before the controls bound to them; FormShow then reads settings, company and
 * parameters and picks the tab to start on. Searches go through b_executaClick, which acts on the
 * active page. Q_Parametros is shared by most visibility rules, so it has to be reopened for a new
 * company before they run. A click on a counter opens the document list, which can call back into
 * ExibeNotasPainel to search for what it shows.
 */
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/U_Preview.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_DocumentosInconsistentes.h"
#include "invoicing/screen/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/screen/U_Faturamento_SQL.h"
#include "platform/db/db.h"
#include "platform/print/print.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDateTime>
#include <QImage>

#include <cmath>
#include <map>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = faturamento_sql;

// Set by the constructor and cleared by FormDestroy or the destructor, so code that tests it for
// null does not reach a freed form.
TF_Faturamento* F_Faturamento = nullptr;

namespace {

// Position of the last entry of ComboPeriodos. PeriodoDaPesquisa answers false for it, which
// leaves the typed dates alone. An entry inserted before it means changing this number, the
// combo's list and the cases of that function together.
constexpr int kPeriodoPersonalizado = 6;

template <class C>
C* Novo(TForm* f, TWinControl* pai, const char* nome, int l, int t, int w, int h) {
    return Make<C>(f, pai, QString::fromLatin1(nome), {l, t, w, h});
}

// In the VCL a panel shows its own name until it is given a caption, so the caption is emptied
// here. With an align other than alNone, the align decides the sides it covers and the numbers
// passed matter just for the free dimension.
TPanel* Painel(TForm* f, TWinControl* pai, const char* nome, TAlign align, int l, int t, int w, int h) {
    auto* p = Novo<TPanel>(f, pai, nome, l, t, w, h);
    p->SetAlign(align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& caption, int l, int t) {
    auto* r = new TLabel(f);
    r->SetName(QString::fromLatin1(nome));
    r->SetParent(pai);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

// Passing an empty hint also turns the hint display off, so such a button shows no blank pop-up.
TSpeedButton* Botao(TForm* f, TWinControl* pai, const char* nome, const QString& caption, const QString& hint,
                    int l, int t, int w, int h = 26) {
    auto* b = Novo<TSpeedButton>(f, pai, nome, l, t, w, h);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetShowHint(!hint.isEmpty());
    b->SetFlat(true);
    return b;
}

// The colour is more than decoration: CorRomaneio and CorMDFe read it back from the box to paint
// the grid rows, so the filter boxes double as the legend. The parent font is switched off so that
// a change of the form's font does not overwrite it.
TCheckBox* Caixa(TForm* f, TWinControl* pai, const char* nome, const QString& caption, TColor cor, int l, int t,
                 int w) {
    auto* c = Novo<TCheckBox>(f, pai, nome, l, t, w, 17);
    c->SetCaption(caption);
    c->SetParentFont(false);
    c->Font()->SetColor(cor);
    c->Font()->SetStyle(TFontStyles() << fsBold);
    c->SetTabStop(true);
    return c;
}

TDateEdit* Data(TForm* f, TWinControl* pai, const char* nome, int l, int t) {
    auto* d = Novo<TDateEdit>(f, pai, nome, l, t, 100, 21);
    d->SetTabStop(true);
    return d;
}

// The order of the entries is a contract with PeriodoDaPesquisa, which works on the index: 0 is
// "Hoje", 3 is "Semana Passada", 6 the custom period. The combo starts on the custom period; a
// caller that wants another start sets the index afterwards.
TComboBox* ComboPeriodos(TForm* f, TWinControl* pai, const char* nome, int l, int t) {
    auto* c = Novo<TComboBox>(f, pai, nome, l, t, 150, 21);
    c->SetStyle(csDropDownList);
    for (const char* p : {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado",
                          "Periodo Personalizado"})
        c->Items()->Add(QString::fromUtf8(p));
    c->SetItemIndex(kPeriodoPersonalizado);
    c->SetTabStop(true);
    return c;
}

// Returns the view and hands the grid back through the last parameter, since callers need both.
// The grid fills what its parent has left. The view type defaults to the plain table view; the
// expedition tab asks for the banded one.
template <class V = TcxGridDBTableView>
V* Grade(TForm* f, TWinControl* pai, const char* nome, const char* nomeView, TDataSource* ds, TcxGrid*& grade) {
    grade = new TcxGrid(f);
    grade->SetName(QString::fromLatin1(nome));
    grade->SetParent(pai);
    grade->SetAlign(alClient);
    auto* v = grade->CreateView<V>(QString::fromLatin1(nomeView));
    v->DataController()->SetDataSource(ds);
    v->OptionsView()->SetGroupByBox(false);
    return v;
}

// Columns start read-only even where the view allows editing. A caller that wants input turns
// editing on again for that column, as ColunaMarca and the two expedition columns do.
TcxGridColumn* Coluna(TcxGridTableView* v, const QString& nome, const char* campo, const QString& caption,
                      int largura) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    return c;
}

// A tick column holding 1 or 0. Immediate posting makes a click run the dataset's edit and post
// events at once instead of when the user leaves the row.
TcxGridColumn* ColunaMarca(TcxGridDBTableView* v, const QString& nome, const char* campo) {
    TcxGridColumn* c = Coluna(v, nome, campo, QString(), 24);
    c->Options()->SetEditing(true);
    auto* p = c->SetPropertiesClass<TcxCheckBoxProperties>();
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    p->SetImmediatePost(true);
    return c;
}

// Without a text the query is created with an empty statement, to be filled by the tab that uses
// it. It must not be opened before that.
TQuery* Consulta(TComponent* dono, const char* nome, const char* texto = nullptr) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    if (texto) q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TDataSource* Fonte(TComponent* dono, const char* nome, TDataSet* ds) {
    auto* s = Make<TDataSource>(dono, QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

// Names that yield no numeric field are skipped, so one list of names can serve a query whose
// columns vary.
void Formata(TDataSet* ds, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* nome : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QString::fromLatin1(formato));
}

// Null becomes 0. For a company key this means that no choice and the entry "<Todas>" are treated
// alike.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

// The day of a date read from the database; 0 (no date) for Null.
TDateTime ParaData(const Variant& v) {
    if (VarIsNull(v)) return 0;
    // Date-times count days, with the time as the fraction, so 45000.75 becomes 45000.
    return std::floor(QDateTimeToDateTime(v.toDateTime()));
}

// Compares without regard to case. The two lines of business share the timed search, the return to
// the remembered row and the distribution command.
bool FrigOuSoap(const QString& ramo) {
    const QString r = ramo.toUpper();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// The day part of a date-time (Delphi's Trunc on TDateTime).
TDateTime Dia(TDateTime d) { return std::floor(d); }

// Monday of the week of a day (weeks run Monday to Sunday).
TDateTime SegundaDaSemana(TDateTime d) {
    // Day number 1 was a Sunday, so the remainder plus one gives Sunday 1 to Saturday 7. Day
    // 45000, 15 March 2023, leaves remainder 3 and so gives 4, a Wednesday.
    const int dow = static_cast<int>(static_cast<long long>(Dia(d) - 1) % 7) + 1;   // Sunday 1
    // Steps back to Monday: a Wednesday gives (4 + 5) % 7 = 2 days, a Monday gives 0, and a Sunday
    // gives 6, which places it at the end of its week.
    return Dia(d) - ((dow + 5) % 7);
}

TDateTime PrimeiroDoMes(TDateTime d) {
    int a, m, dia;
    DecodeDate(d, a, m, dia);
    return EncodeDate(a, m, 1);
}

} // namespace

// Turns the index of a period combo into two dates. For the custom period and for no selection it
// returns false and does not touch the two results. The current week and month end today, not on
// their last day. "Hoje" and "Ontem" keep the time of day passed in, so a caller that needs whole
// days has to cut it off, as PreparaPeriodo does.
bool PeriodoDaPesquisa(int indice, TDateTime hoje, TDateTime& inicial, TDateTime& final) {
    const TDateTime d = hoje;
    switch (indice) {
    case 0: inicial = d; final = d; return true;
    case 1: inicial = d - 1; final = d - 1; return true;
    case 2: inicial = SegundaDaSemana(d); final = d; return true;
    case 3: {
        const TDateTime segunda = SegundaDaSemana(d);
        // For Wednesday 15 March 2023 this week's Monday is the 13th. The day before, the 12th,
        // belongs to the previous week, whose Monday is the 6th, so the period runs from the 6th
        // to the 12th.
        inicial = SegundaDaSemana(segunda - 1);
        final = segunda - 1;
        return true;
    }
    case 4: inicial = PrimeiroDoMes(d); final = d; return true;
    case 5: {
        // The day before the first of this month is the last of the previous one, whatever its
        // length: in March 2023 it gives 28 February, and in January it steps into the year
        // before.
        const TDateTime ultimo = PrimeiroDoMes(d) - 1;
        inicial = PrimeiroDoMes(ultimo);
        final = ultimo;
        return true;
    }
    default: return false;
    }
}

// Writes the place-and-date line of the delivery order, for example "Santos, 05 de Março de 2023".
// Day and year are padded with zeros. DecodeDate counts months from 1 and the table from 0, hence
// the m - 1.
QString DataPorExtenso(const QString& cidade, TDateTime data) {
    static const char* meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                  "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    int a, m, d;
    DecodeDate(data, a, m, d);
    return cidade + QStringLiteral(", ") + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')) +
           QStringLiteral(" de ") + QString::fromUtf8(meses[m - 1]) + QStringLiteral(" de ") +
           QStringLiteral("%1").arg(a, 4, 10, QLatin1Char('0'));
}

// ====================================================================== creation

TF_Faturamento::TF_Faturamento(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Faturamento"));
    SetCaption(QStringLiteral("Faturamento de Saída"));
    SetBounds(0, 0, 1180, 720);
    SetWindowState(wsMaximized);
    SetPosition(poDesktopCenter);
    // Set before the builders below run, so what they call can already reach the form through the
    // global.
    F_Faturamento = this;
    // Datasets and data sources have to exist first: the controls and the report take pointers to
    // them while being built, and a control made earlier would be bound to null.
    CriaConsultas();
    CriaControles();
    LigaFaturamento();
    CriaRelatorio();
    // Expedition, load-list editor and transport look-ups.
    CriaExpedicao();
    CriaEditorRomaneio();
    CriaTransporte();
    // The form's events are attached once everything they touch has been built.
    OnCreate = Method(this, &TF_Faturamento::FormCreate);
    OnShow = Method(this, &TF_Faturamento::FormShow);
    OnDestroy = Method(this, &TF_Faturamento::FormDestroy);
    OnKeyDown = Method(this, &TF_Faturamento::FormKeyDown);
    OnResize = Method(this, &TF_Faturamento::FormResize);
}

TF_Faturamento::~TF_Faturamento() {
    if (F_Faturamento == this) F_Faturamento = nullptr;
}

// Creates the datasets and wires their events; nothing is opened here. Queries created without a
// text get their statement from the tab that owns them. The order matters where one object refers
// to another, as with the update objects and the data sources.
void TF_Faturamento::CriaConsultas() {
    Q_Empresa = Consulta(this, "Q_Empresa", sql::Empresa);
    // Moving to another company refreshes vRamoAtividade, which decides the timed search and some
    // of the buttons.
    Q_Empresa->AfterScroll = Method(this, &TF_Faturamento::Q_EmpresaAfterScroll);
    DS_Empresa = Fonte(this, "DS_Empresa", Q_Empresa);
    Q_Parametros = Consulta(this, "Q_Parametros", sql::Parametros);

    Q_Romaneio = Consulta(this, "Q_Romaneio", sql::Romaneio);
    // Posts on the load lists stay in the cache until they are applied; Upd_Romaneio supplies the
    // write statements.
    Q_Romaneio->SetCachedUpdates(true);
    Upd_Romaneio = new TUpdateSQL(this);
    Upd_Romaneio->SetName(QStringLiteral("Upd_Romaneio"));
    Q_Romaneio->SetUpdateObject(Upd_Romaneio);
    // Called after the update object has been created and attached.
    PreparaGravacaoRomaneio();
    Q_Romaneio->AfterOpen = Method(this, &TF_Faturamento::Q_RomaneioAfterOpen);
    Q_Romaneio->AfterPost = Method(this, &TF_Faturamento::Q_RomaneioAfterPost);
    // Whether the post changes the tick: against the tick when the edit began
    // (the cache's old value is the row as read, so a tick set and cleared
    // again would pass for a real save).
    Q_Romaneio->BeforeEdit = [this](TDataSet*) {
        // Kept as text, so a Null tick and an empty one compare as equal.
        marcaAntes_ = VarToStr(Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"))->Value());
    };
    // A new row has no earlier tick; clearing the text keeps the value of the row edited before
    // out of the comparison.
    Q_Romaneio->BeforeInsert = [this](TDataSet*) { marcaAntes_.clear(); };
    Q_Romaneio->BeforePost = [this](TDataSet*) {
        // Must be known before the post ends, because Q_RomaneioAfterPost reads it. Changing the
        // freight while the tick stays "0" gives true and counts as a save; a click that turns "0"
        // into "1" gives false and leaves grava_romaneio as it was.
        marcaInalterada_ = marcaAntes_ == VarToStr(Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"))->Value());
        Q_RomaneioBeforePost(Q_Romaneio);
    };
    DS_Romaneio = Fonte(this, "DS_Romaneio", Q_Romaneio);

    Q_MDFe = Consulta(this, "Q_MDFe", sql::MDFe);
    // The ticks that MarcaLinhas posts on the manifests go to this cache.
    Q_MDFe->SetCachedUpdates(true);
    UPD_MDFe = new TUpdateSQL(this);
    UPD_MDFe->SetName(QStringLiteral("UPD_MDFe"));
    Q_MDFe->SetUpdateObject(UPD_MDFe);
    DS_MDFe = Fonte(this, "DS_MDFe", Q_MDFe);

    Q_Painel = Consulta(this, "Q_Painel", sql::Painel);
    Q_Painel->BeforeOpen = [this](TDataSet*) {
        // Bound in the event, so whoever refreshes the counters just closes and opens the query
        // and cannot forget a parameter. Date and company come from the controls at that moment; a
        // Null company key goes in as 0.
        Q_Painel->ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(Dia(AdrockDateTimeEdit3_new->Date()));
        Q_Painel->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
    };
    DS_Painel = Fonte(this, "DS_Painel", Q_Painel);
    Q_ControleDataFaturamento = Consulta(this, "Q_ControleDataFaturamento", sql::ControleDataFaturamento);
    Q_ControleDataFaturamento->BeforeOpen = [this](TDataSet*) {
        Q_ControleDataFaturamento->ParamByName(QStringLiteral("DATA_FATURAMENTO"))
            .SetAsDate(Dia(AdrockDateTimeEdit3_new->Date()));
        Q_ControleDataFaturamento->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
    };
    Q_ObservacaoFaturamento = Consulta(this, "Q_ObservacaoFaturamento", sql::ObservacaoFaturamento);
    Q_ObservacaoFaturamento->AfterOpen = Method(this, &TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen);
    DS_ObservacaoFaturamento = Fonte(this, "DS_ObservacaoFaturamento", Q_ObservacaoFaturamento);

    // Datasets of the expedition and load-list tabs; their statements come
    // with those tabs.
    Q_Pedido = Consulta(this, "Q_Pedido");
    Q_Pedido->AfterScroll = [this](TDataSet*) {
        // Moving to another order reloads its items. While the item query has no statement there
        // is nothing to open, and the event has to do nothing.
        if (Q_Item_Pedido->SQL().IsBlank()) return;
        Q_Item_Pedido->Close();
        Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .SetAsFloat(Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
        Q_Item_Pedido->Open();
    };
    Q_Item_Pedido = Consulta(this, "Q_Item_Pedido");
    Q_Item_Pedido->SetCachedUpdates(true);
    // BeforePost refuses negative amounts and AfterPost writes the row to the database at once, so
    // the cache of this query holds one row's change at most between edit and post.
    Q_Item_Pedido->AfterOpen = Method(this, &TF_Faturamento::Q_Item_PedidoAfterOpen);
    Q_Item_Pedido->BeforePost = Method(this, &TF_Faturamento::Q_Item_PedidoBeforePost);
    Q_Item_Pedido->AfterPost = Method(this, &TF_Faturamento::Q_Item_PedidoAfterPost);
    DS_Item_Pedido = Fonte(this, "DS_Item_Pedido", Q_Item_Pedido);
    Q_Pesagem = Consulta(this, "Q_Pesagem");
    Q_Pesagem->AfterOpen = Method(this, &TF_Faturamento::Q_PesagemAfterOpen);
    Q_PesoRomaneios = Consulta(this, "Q_PesoRomaneios");
    Q_PesoRomaneios->AfterOpen = Method(this, &TF_Faturamento::Q_PesoRomaneiosAfterOpen);
    Q_PesoTipoFrota = Consulta(this, "Q_PesoTipoFrota");
    Q_PesoTipoFrota->AfterOpen = Method(this, &TF_Faturamento::Q_PesoTipoFrotaAfterOpen);
    Q_Documentos_Financeiros = Consulta(this, "Q_Documentos_Financeiros");
    Q_PedidosExpedidos = Consulta(this, "Q_PedidosExpedidos");
    DS_PedidosExpedidos = Fonte(this, "DS_PedidosExpedidos", Q_PedidosExpedidos);
    // Has to precede the next line, whose data source is bound to Q_Pedido_RomaneioTMP.
    CriaBuffersRomaneio();
    DS_Pedido_RomaneioTMP = Fonte(this, "DS_Pedido_RomaneioTMP", Q_Pedido_RomaneioTMP);
    Q_RomaneiosNaoFaturados = Consulta(this, "Q_RomaneiosNaoFaturados");
    Q_BuscaRomaneio = Consulta(this, "Q_BuscaRomaneio");
    Q_BuscaPedidosRomaneio = Consulta(this, "Q_BuscaPedidosRomaneio");
    Q_ModalidadePadrao = Consulta(this, "Q_ModalidadePadrao");
    Q_UF = Consulta(this, "Q_UF");
    Q_Ordem_Carregamento = Consulta(this, "Q_Ordem_Carregamento", sql::OrdemCarregamento);
}

// Builds the screen from top to bottom: company and date panel, menus, timers and the four tabs.
// What depends on the company's parameters is created hidden or in a default state, and FormShow
// or a change of company puts it right later. Handlers that start a search are attached after the
// initial values are set wherever setting them could fire the event.
void TF_Faturamento::CriaControles() {
    // Top panel: company and invoicing date.
    pnlTopoPrincipalFaturamento = Painel(this, this, "pnlTopoPrincipalFaturamento", alTop, 0, 37, 1180, 68);
    Rotulo(this, pnlTopoPrincipalFaturamento, "lblEmpresa", QStringLiteral("Empresa"), 8, 6);
    combo_empresas = Novo<TDBLookupComboBox>(this, pnlTopoPrincipalFaturamento, "combo_empresas", 8, 22, 320, 21);
    combo_empresas->SetListSource(DS_Empresa);
    combo_empresas->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    combo_empresas->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    combo_empresas->SetTabStop(true);
    combo_empresas->OnCloseUp = Method(this, &TF_Faturamento::combo_empresasCloseUp);

    // Shares its place with pnl_DataFaturamento below. AplicaControleData shows one or the other,
    // depending on whether the company controls its invoicing date.
    pnl_dataFaturamentoOriginal = Painel(this, pnlTopoPrincipalFaturamento, "pnl_dataFaturamentoOriginal", alNone,
                                         340, 2, 140, 60);
    Rotulo(this, pnl_dataFaturamentoOriginal, "lblDataFaturamento", QStringLiteral("Data Faturamento"), 4, 4);
    AdrockDateTimeEdit3 = Data(this, pnl_dataFaturamentoOriginal, "AdrockDateTimeEdit3", 4, 20);
    AdrockDateTimeEdit3->OnExit = Method(this, &TF_Faturamento::AdrockDateTimeEdit2Exit);

    pnl_DataFaturamento = Painel(this, pnlTopoPrincipalFaturamento, "pnl_DataFaturamento", alNone, 340, 2, 830, 126);
    pnl_DataFaturamento->SetVisible(false);
    Rotulo(this, pnl_DataFaturamento, "lblDataFaturamentoNew", QStringLiteral("Data Faturamento"), 4, 4);
    AdrockDateTimeEdit3_new = Data(this, pnl_DataFaturamento, "AdrockDateTimeEdit3_new", 4, 20);
    AdrockDateTimeEdit3_new->OnExit = Method(this, &TF_Faturamento::AdrockDateTimeEdit3_newExit);
    // Changes made while the form is not showing are ignored, so building the form does not query
    // the database.
    AdrockDateTimeEdit3_new->OnChange = [this](TObject*) {
        if (!Showing()) return;
        AtualizaPainel();
        AtualizaSituacaoDataFaturamento();
    };
    btn_abrir = Botao(this, pnl_DataFaturamento, "btn_abrir", QStringLiteral("Abrir"),
                      QStringLiteral("Abrir Data Faturamento"), 112, 18, 64);
    btn_abrir->OnClick = Method(this, &TF_Faturamento::btn_abrirClick);
    btn_Fechar = Botao(this, pnl_DataFaturamento, "btn_Fechar", QStringLiteral("Fechar"),
                       QStringLiteral("Fechar Data Faturamento"), 180, 18, 64);
    btn_Fechar->OnClick = Method(this, &TF_Faturamento::btn_FecharClick);
    btnAtualizar = Botao(this, pnl_DataFaturamento, "btnAtualizar", QStringLiteral("Atualizar"),
                         QStringLiteral("Atualiza Controle Data Faturamento"), 248, 18, 72);
    btnAtualizar->OnClick = Method(this, &TF_Faturamento::btnAtualizarClick);
    pnl_EtiquetaSituacaoFat = Painel(this, pnl_DataFaturamento, "pnl_EtiquetaSituacaoFat", alNone, 330, 16, 120, 28);
    pnl_EtiquetaSituacaoFat->SetParentFont(false);
    pnl_EtiquetaSituacaoFat->Font()->SetColor(clWhite);
    pnl_EtiquetaSituacaoFat->Font()->SetSize(11);
    pnl_EtiquetaSituacaoFat->Font()->SetStyle(TFontStyles() << fsBold);
    // Without this the label would follow its parent's colour and lose the green or gray that
    // AtualizaSituacaoDataFaturamento gives it.
    pnl_EtiquetaSituacaoFat->SetParentColor(false);
    pnl_EtiquetaSituacaoFat->SetVisible(false);

    // One row per counter. The first two columns are the addresses of the form's members, filled
    // by the loop below. The field has to exist in Q_Painel, and the code has to be a key of the
    // map in ExibeDocumentosPainel, since an unknown code opens the list without a state filter.
    const struct {
        TPanel** painel;
        TDBText** texto;
        const char* nomePainel;
        const char* nomeTexto;
        const char* titulo;
        const char* campo;
        const char* codigo;
        TColor cor;
    } contadores[] = {
        {&pnl_faturados, &DBTXT_Faturadas, "pnl_faturados", "DBTXT_Faturadas", "Faturadas", "QTD_FATURADA", "F",
         clNavy},
        {&pnl_autorizadas, &DBTXT_Autorizadas, "pnl_autorizadas", "DBTXT_Autorizadas", "Autorizadas",
         "QTD_AUTORIZADA", "A", clGreen},
        {&pnl_digitacao, &DBTXT_Digitacao, "pnl_digitacao", "DBTXT_Digitacao", "Em Digitação", "QTD_DIGITACAO", "DI",
         clTeal},
        {&pnl_processamento, &DBTXT_Processamento, "pnl_processamento", "DBTXT_Processamento", "Em Processamento",
         "QTD_PROCESSAMENTO", "P", clOlive},
        {&pnl_contingencia, &DBTXT_Contingencia, "pnl_contingencia", "DBTXT_Contingencia", "Contingência",
         "QTD_CONTINGENCIA", "CO", clPurple},
        {&pnl_anteriores, &DBTXT_Anteriores, "pnl_anteriores", "DBTXT_Anteriores", "Cont. Anteriores",
         "QTD_ANTERIORES", "COA", clMaroon},
        {&pnl_Denegadas, &DBTXT_Denegadas, "pnl_Denegadas", "DBTXT_Denegadas", "Denegadas", "QTD_DENEGADA", "D",
         clRed},
        {&pnl_Canceladas, &DBTXT_Canceladas, "pnl_Canceladas", "DBTXT_Canceladas", "Canceladas", "QTD_CANCELADA", "C",
         clGray},
    };
    // Each panel is 100 wide with a gap of 3. The eighth starts at 4 + 7 * 103 = 725 and ends at
    // 825, just inside the 830 of its parent; a ninth would not fit.
    int esquerda = 4;
    for (const auto& c : contadores) {
        // 100 wide: "Em Processamento" fits beside the panel's bevel.
        TPanel* p = Painel(this, pnl_DataFaturamento, c.nomePainel, alNone, esquerda, 56, 100, 62);
        p->SetBevelOuter(bvRaised);
        p->SetParentColor(false);
        p->SetColor(clWhite);
        // The joined name lives until the end of this statement, long enough for Rotulo to copy
        // it.
        TLabel* titulo = Rotulo(this, p, (QByteArray(c.nomePainel) + "_titulo").constData(), QString::fromUtf8(c.titulo),
                                3, 4);
        titulo->SetParentFont(false);
        titulo->Font()->SetColor(c.cor);
        auto* t = Novo<TDBText>(this, p, c.nomeTexto, 7, 22, 86, 32);
        t->SetAutoSize(false);
        t->SetAlignment(taCenter);
        t->SetParentFont(false);
        t->Font()->SetSize(18);
        t->Font()->SetStyle(TFontStyles() << fsBold);
        t->Font()->SetColor(c.cor);
        t->SetDataSource(DS_Painel);
        t->SetDataField(QString::fromLatin1(c.campo));
        // Copied into a string of its own, because the click handler outlives the local table.
        const QString codigo = QString::fromLatin1(c.codigo);
        p->OnClick = [this, codigo](TObject*) { ExibeDocumentosPainel(codigo); };
        // The number covers the middle of the panel and would take the click itself, so it gets
        // the same handler.
        t->OnClick = p->OnClick;
        *c.painel = p;
        *c.texto = t;
        esquerda += 103;
    }

    // Main menu of the screen's commands (short-cuts only) and the list's pop-up.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    // The menu entries bring the short-cuts; their handlers click the matching buttons, so menu
    // and button cannot drift apart.
    Faturar1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Faturar1"), QStringLiteral("&Faturar"), scCtrl | 'F');
    Faturar1->OnClick = Method(this, &TF_Faturamento::Faturar1Click);
    Pedido1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Pedido1"), QStringLiteral("&Pedidos"), scCtrl | 'P');
    Pedido1->OnClick = Method(this, &TF_Faturamento::Pedido1Click);
    eDoc1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("eDoc1"), QStringLiteral("e&Doc"), scCtrl | 'D');
    eDoc1->OnClick = Method(this, &TF_Faturamento::eDoc1Click);
    Fechamento1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Fechamento1"), QStringLiteral("F&echamento"),
                               scCtrl | 'E');
    Fechamento1->OnClick = Method(this, &TF_Faturamento::Fechamento1Click);
    Frete1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Frete1"), QStringLiteral("Fre&te"), scCtrl | 'T');
    Frete1->SetVisible(false);
    Frete1->OnClick = Method(this, &TF_Faturamento::Frete1Click);
    ExecutaConsulta1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("ExecutaConsulta1"),
                                    QStringLiteral("Executa Consulta"), VK_F9);
    ExecutaConsulta1->OnClick = Method(this, &TF_Faturamento::ExecutaConsulta1Click);
    pnlTopoPrincipalFaturamento->SetPopupMenu(PopupMenu1);

    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Imprime1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Imprime1"), QStringLiteral("&Faturar"), scAlt | 'F');
    Imprime1->OnClick = Method(this, &TF_Faturamento::Imprime1Click);
    Detalhes1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Detalhes1"), QStringLiteral("&Detalhes"), 0);
    SelecionarTodos1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("SelecionarTodos1"),
                                    QStringLiteral("Selecionar &Todos"), scAlt | 'T');
    SelecionarTodos1->OnClick = Method(this, &TF_Faturamento::SpeedButton2Click);
    Distribuir = NovoItemMenu(this, PopupMenu2, QStringLiteral("Distribuir"), QStringLiteral("Distribuir"),
                              scCtrl | 'D');

    Timer1 = new TTimer(this);
    Timer1->SetName(QStringLiteral("Timer1"));
    // Stays off until FormShow knows whether the company wants the automatic search. The interval
    // is one minute.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(60000);
    Timer1->OnTimer = Method(this, &TF_Faturamento::Timer1Timer);
    TMR_Painel = new TTimer(this);
    TMR_Painel->SetName(QStringLiteral("TMR_Painel"));
    TMR_Painel->SetEnabled(false);
    TMR_Painel->SetInterval(60000);
    TMR_Painel->OnTimer = Method(this, &TF_Faturamento::TMR_PainelTimer);

    pgcPrincipal = Novo<TPageControl>(this, this, "pgcPrincipal", 0, 105, 1180, 615);
    pgcPrincipal->SetAlign(alClient);
    pgcPrincipal->SetPopupMenu(PopupMenu1);
    pgcPrincipal->OnChange = Method(this, &TF_Faturamento::pgcPrincipalChange);
    // Creates a tab and stores it through the reference. The order of the calls below is the order
    // of the tabs.
    auto aba = [this](TTabSheet*& t, const char* nome, const char* caption) {
        t = new TTabSheet(this);
        t->SetName(QString::fromLatin1(nome));
        t->SetPageControl(pgcPrincipal);
        t->SetCaption(QString::fromUtf8(caption));
    };
    aba(tbsExpedicao, "tbsExpedicao", " Expedição ");
    aba(tbsRomaneio, "tbsRomaneio", " Romaneio ");
    aba(tbsFaturamento, "tbsFaturamento", " Faturamento ");
    aba(tbsMDFe, "tbsMDFe", " MDFe ");

    // " Expedição ": the order look-up and the items; the conclusion comes with the tab's own Part.
    Rotulo(this, tbsExpedicao, "lblPedidoExpedicao", QStringLiteral("Pedido"), 8, 8);
    edtPedidoExpedicao = Novo<TEdit>(this, tbsExpedicao, "edtPedidoExpedicao", 8, 24, 120, 21);
    edtPedidoExpedicao->SetTabStop(true);
    b_ConcluirExpedicao = Botao(this, tbsExpedicao, "b_ConcluirExpedicao", QStringLiteral("&Concluir Expedição"),
                                QString(), 140, 21, 130);
    b_ConcluirExpedicao->SetVisible(false);
    {
        TPanel* p = Painel(this, tbsExpedicao, "pnlItensExpedicao", alNone, 8, 56, 900, 400);
        p->SetVisible(false);
        viewPedidoExpedicao = Grade<TcxGridDBBandedTableView>(this, p, "grdPedidoExpedicao", "viewPedidoExpedicao",
                                                              DS_Item_Pedido, grdPedidoExpedicao);
        // The column's name is looked up by Q_Item_PedidoBeforePost to put the focus back on a
        // refused quantity, so renaming it here means changing it there.
        Coluna(viewPedidoExpedicao, QStringLiteral("viewPedidoExpedicaoQUANTIDADE_EXPEDIDO"), "QUANTIDADE_EXPEDIDO",
               QStringLiteral("Qtde Expedida"), 100)
            ->Options()
            ->SetEditing(true);
        // Named after the weight sent out but bound to QUANTIDADE_PESO. Q_Item_PedidoBeforePost
        // searches for this name too.
        Coluna(viewPedidoExpedicao, QStringLiteral("viewPedidoExpedicaoPESO_EXPEDIDO"), "QUANTIDADE_PESO",
               QStringLiteral("Peso Expedido"), 100)
            ->Options()
            ->SetEditing(true);
    }

    // " Romaneio ": the two order lists with their selection buttons; the
    // load-list editor and the tab's search come with their own Part.
    pgcRomaneio = Novo<TPageControl>(this, tbsRomaneio, "pgcRomaneio", 0, 0, 1170, 580);
    pgcRomaneio->SetAlign(alClient);
    tbsRomaneioPedidos = new TTabSheet(this);
    tbsRomaneioPedidos->SetName(QStringLiteral("tbsRomaneioPedidos"));
    tbsRomaneioPedidos->SetPageControl(pgcRomaneio);
    tbsRomaneioPedidos->SetCaption(QStringLiteral(" Pedidos "));
    pnlEdicaoRomaneio = Painel(this, tbsRomaneioPedidos, "pnlEdicaoRomaneio", alTop, 0, 0, 1160, 48);
    Rotulo(this, pnlEdicaoRomaneio, "lblRomaneio", QStringLiteral("Romaneio"), 8, 4);
    edtRomaneio = Novo<TEdit>(this, pnlEdicaoRomaneio, "edtRomaneio", 8, 20, 100, 21);
    edtRomaneio->SetReadOnly(true);
    pnlEdicaoRomaneio->SetVisible(false);
    pnlBackgroudPedidoRomaneio = Painel(this, tbsRomaneioPedidos, "pnlBackgroudPedidoRomaneio", alClient, 0, 48, 1160,
                                        520);
    pnlRomaneioPedidosExpedido = Painel(this, pnlBackgroudPedidoRomaneio, "pnlRomaneioPedidosExpedido", alLeft, 0, 0,
                                        580, 520);
    TPanel* pnlPedidosRomaneio = Painel(this, pnlBackgroudPedidoRomaneio, "pnlPedidosRomaneio", alClient, 580, 0,
                                        580, 520);
    // Builds the bar with the three selection buttons for either list. The handlers are attached
    // further down, since the two lists call different routines.
    auto botoesMarca = [this](TPanel* pai, const char* nome, TSpeedButton*& sel, const char* nSel,
                              TSpeedButton*& des, const char* nDes, TSpeedButton*& inv, const char* nInv) {
        TPanel* barra = Painel(this, pai, nome, alTop, 0, 0, 580, 30);
        sel = Botao(this, barra, nSel, QStringLiteral("Selecionar Todos"), QString(), 4, 2, 110);
        des = Botao(this, barra, nDes, QStringLiteral("Desmarcar Todos"), QString(), 118, 2, 110);
        inv = Botao(this, barra, nInv, QStringLiteral("Inverter Seleção"), QString(), 232, 2, 110);
    };
    botoesMarca(pnlRomaneioPedidosExpedido, "pnlBotoesPedidosExpedidos", SpeedButton4, "SpeedButton4", SpeedButton5,
                "SpeedButton5", SpeedButton6, "SpeedButton6");
    viewPedidosExpedidos = Grade(this, pnlRomaneioPedidosExpedido, "grdPedidosExpedidos", "viewPedidosExpedidos",
                                 DS_PedidosExpedidos, grdPedidosExpedidos);
    ColunaMarca(viewPedidosExpedidos, QStringLiteral("viewPedidosExpedidosSELECIONA"), "SELECIONA");
    Coluna(viewPedidosExpedidos, QStringLiteral("viewPedidosExpedidosSEQUENCIAL_PEDIDO"), "SEQUENCIAL_PEDIDO",
           QStringLiteral("Pedido"), 80);
    Coluna(viewPedidosExpedidos, QStringLiteral("viewPedidosExpedidosNOME_CLIENTE"), "NOME_CLIENTE",
           QStringLiteral("Cliente"), 240);
    botoesMarca(pnlPedidosRomaneio, "pnlBotoesPedidosRomaneio", SpeedButton3, "SpeedButton3", SpeedButton7,
                "SpeedButton7", SpeedButton8, "SpeedButton8");
    viewRomaneio = Grade(this, pnlPedidosRomaneio, "grdRomaneio", "viewRomaneio", DS_Pedido_RomaneioTMP, grdRomaneio);
    ColunaMarca(viewRomaneio, QStringLiteral("viewRomaneioSELECIONA"), "SELECIONA");
    Coluna(viewRomaneio, QStringLiteral("viewRomaneioSEQUENCIAL_PEDIDO"), "SEQUENCIAL_PEDIDO", QStringLiteral("Pedido"),
           80);
    Coluna(viewRomaneio, QStringLiteral("viewRomaneioNOME_CLIENTE"), "NOME_CLIENTE", QStringLiteral("Cliente"), 240);
    // The argument is the value written into the tick column: 1 ticks, 0 clears.
    SpeedButton4->OnClick = [this](TObject*) { MarcaPedidosExpedidos(1); };
    SpeedButton5->OnClick = [this](TObject*) { MarcaPedidosExpedidos(0); };
    SpeedButton6->OnClick = [this](TObject*) { InverteSelecaoPedidosExpedidos(); };
    SpeedButton3->OnClick = [this](TObject*) { MarcaPedidosRomaneio(1); };
    SpeedButton7->OnClick = [this](TObject*) { MarcaPedidosRomaneio(0); };
    SpeedButton8->OnClick = [this](TObject*) { InverteSelecaoPedidosRomaneio(); };

    // " Faturamento "
    TPanel* filtros = Painel(this, tbsFaturamento, "pnlFiltrosFaturamento", alTop, 0, 0, 1170, 58);
    Rotulo(this, filtros, "lblPeriodo", QStringLiteral("Período"), 8, 6);
    ComboPeriodo = ComboPeriodos(this, filtros, "ComboPeriodo", 8, 22);
    ComboPeriodo->OnCloseUp = Method(this, &TF_Faturamento::ComboPeriodoCloseUp);
    // Visible from the start, as the combo above begins on the custom period.
    pnData = Painel(this, filtros, "pnData", alNone, 164, 2, 224, 50);
    Rotulo(this, pnData, "lblDataInicial", QStringLiteral("Data Inicial"), 4, 4);
    DataInicial = Data(this, pnData, "DataInicial", 4, 20);
    Rotulo(this, pnData, "lblDataFinal", QStringLiteral("Data Final"), 116, 4);
    DataFinal = Data(this, pnData, "DataFinal", 116, 20);
    cbPendentes = Caixa(this, filtros, "cbPendentes", QStringLiteral("Pendentes"), clRed, 400, 8, 120);
    // Ticked before the handlers are attached two statements below, so it starts no search while
    // the form is still being built.
    cbPendentes->SetChecked(true);
    cbAptosFaturar = Caixa(this, filtros, "cbAptosFaturar", QStringLiteral("Aptos a Faturar"), clGreen, 400, 30, 120);
    cbFaturados = Caixa(this, filtros, "cbFaturados", QStringLiteral("Faturados"), clBlue, 528, 8, 110);
    cbAutorizados = Caixa(this, filtros, "cbAutorizados", QStringLiteral("Autorizados"), clPurple, 528, 30, 110);
    for (TCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados})
        c->OnClick = Method(this, &TF_Faturamento::b_executaClick);
    b_executa = Botao(this, filtros, "b_executa", QStringLiteral("&Localiza"), QStringLiteral("Localiza os romaneios"),
                      650, 14, 90, 30);
    b_executa->OnClick = Method(this, &TF_Faturamento::b_executaClick);

    pnlBotoesFuncoes = Painel(this, tbsFaturamento, "pnlBotoesFuncoes", alTop, 0, 58, 1170, 32);
    struct BotaoFuncao {
        TSpeedButton** botao;
        const char* nome;
        const char* caption;
        const char* hint;
        int largura;
        bool visivel;
    };
    // The table sets the order of the buttons from left to right. Those marked false stay hidden
    // until their feature or a company parameter shows them.
    const BotaoFuncao funcoes[] = {
        {&b_faturar, "b_faturar", "&Faturar", "Gerar Notas Fiscais para os Pedidos do Romaneio", 80, false},
        {&b_fechamento, "b_fechamento", "F&echamento", "", 90, false},
        {&b_frete, "b_frete", "Fre&te", "", 70, false},
        {&b_eDoc, "b_eDoc", "&eDoc", "", 70, false},
        {&b_distribuir, "b_distribuir", "Dis&tribuir", "", 80, false},
        {&b_Pedidos, "b_Pedidos", "&Pedidos", "", 80, false},
        {&b_Monitoramento, "b_Monitoramento", "Monitoramento", "", 110, false},
        {&b_ordem_entrega, "b_ordem_entrega", "&Ordem Entrega", "Imprime Ordem de Entrega", 110, false},
        {&SpeedButton2, "SpeedButton2", "Seleciona &Todos", "", 120, true},
        {&b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos", "", 110, true},
        {&b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos", "", 110, true},
        {&b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção", "", 110, true},
    };
    int x = 4;
    for (const BotaoFuncao& b : funcoes) {
        *b.botao = Botao(this, pnlBotoesFuncoes, b.nome, QString::fromUtf8(b.caption), QString::fromUtf8(b.hint), x, 3,
                         b.largura);
        (*b.botao)->SetVisible(b.visivel);
        // Hidden buttons keep their place: b_faturar starts at 4 and is 80 wide, so b_fechamento
        // starts at 88 whether or not the first is shown.
        x += b.largura + 4;
    }
    b_MultiCTe = Botao(this, pnlBotoesFuncoes, "b_MultiCTe", QStringLiteral("&Multi CTe"), QString(), 1080, 3, 90);
    b_MultiCTe->SetVisible(false);
    b_ordem_entrega->OnClick = Method(this, &TF_Faturamento::b_ordem_entregaClick);
    // Created hidden by the table and shown here, together with its handler.
    b_fechamento->SetVisible(true);
    b_fechamento->OnClick = Method(this, &TF_Faturamento::b_fechamentoClick);
    b_frete->OnClick = Method(this, &TF_Faturamento::b_freteClick);
    SpeedButton2->OnClick = Method(this, &TF_Faturamento::SpeedButton2Click);
    b_SelecionarTodos->OnClick = [this](TObject*) { MarcaTodosRomaneios(1); };
    b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaTodosRomaneios(0); };
    b_InverterSelecao->OnClick = [this](TObject*) { InverteSelecaoRomaneios(); };

    gpbObservacoesFaturamento = Novo<TGroupBox>(this, tbsFaturamento, "gpbObservacoesFaturamento", 0, 480, 1170, 100);
    gpbObservacoesFaturamento->SetAlign(alBottom);
    gpbObservacoesFaturamento->SetCaption(QStringLiteral("Observações p/ faturamento"));
    // Q_ObservacaoFaturamentoAfterOpen shows the box when the focused load list has notes.
    gpbObservacoesFaturamento->SetVisible(false);
    viewObservacoes = Grade(this, gpbObservacoesFaturamento, "grdObservacoes", "viewObservacoes",
                            DS_ObservacaoFaturamento, grdObservacoes);
    viewObservacoes->OptionsData()->SetEditing(false);
    Coluna(viewObservacoes, QStringLiteral("viewObservacoesNUMERO_PEDIDO"), "NUMERO_PEDIDO", QStringLiteral("Pedido"),
           80);
    Coluna(viewObservacoes, QStringLiteral("viewObservacoesOBSERVACAO_NOTA"), "OBSERVACAO_NOTA",
           QStringLiteral("Observação"), 900);

    cxGrid1DBTableView1 = Grade(this, tbsFaturamento, "cxGrid1", "cxGrid1DBTableView1", DS_Romaneio, cxGrid1);
    cxGrid1->SetPopupMenu(PopupMenu2);
    // Lets the grid tell its records apart by load-list number.
    cxGrid1DBTableView1->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    cxGrid1DBTableView1SELECAO_EDOC = ColunaMarca(cxGrid1DBTableView1, QStringLiteral("cxGrid1DBTableView1SELECAO_EDOC"),
                                                  "SELECAO_EDOC");
    cxGrid1DBTableView1SELECAO_EDOC->Properties()->OnEditValueChanged =
        Method(this, &TF_Faturamento::cxRomaneioPropertiesEditValueChanged);
    Romaneio = Coluna(cxGrid1DBTableView1, QStringLiteral("Romaneio"), "SEQUENCIAL_ROMANEIO", QStringLiteral("Romaneio"),
                      70);
    // Fixed columns of the load-list grid. TIPO_ROMANEIO must stay among them, because the drawing
    // handler below reads the row's type from its column.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"TIPO_ROMANEIO", "Tipo", 36},
                   {"DATA_ROMANEIO", "Data", 80},
                   {"CODIGO_EMPRESA", "Empresa", 56},
                   {"RAZAO_SOCIAL", "Transportadora", 190},
                   {"PLACA_VEICULO", "Placa", 70},
                   {"UF_PLACA", "UF", 30},
                   {"NUMERO_LACRE", "Lacre", 64},
                   {"PEDIDOS", "Pedidos", 56},
                   {"PEDIDOS_FATURADOS", "Faturados", 64},
                   {"NOTAS_FISCAIS", "Notas", 50},
                   {"NOTAS_IMPRESSAS", "Impressas", 64},
                   {"QUANTIDADE_BOLETOS", "Boletos", 56},
                   {"QUANTIDADE_DUPLICATAS", "Duplicatas", 68},
                   {"TOTAL_FRETE_ROMANEIO", "Total Frete", 80},
                   {"QTD_CTE", "CT-e", 40},
                   {"QTD_CTE_AUTORIZADOS", "CT-e Aut.", 60},
                   {"GERA_MDFE_AUTOMATICO", "MDF-e Aut.", 70},
                   {"OBSERVACOES_ROMANEIO", "Observações", 260}};
    for (const auto& c : colunas)
        Coluna(cxGrid1DBTableView1, QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.campo), c.campo,
               QString::fromUtf8(c.titulo), c.largura);
    // Kept in a member, unlike the columns of the table, since the company's parameters show or
    // hide it.
    cxGrid1DBTVMultiCTe = Coluna(cxGrid1DBTableView1, QStringLiteral("cxGrid1DBTVMultiCTe"), "SITUACAO_MULTI_CTE",
                                 QStringLiteral("Multi CT-e"), 80);
    cxGrid1DBTVMultiCTe->SetVisible(false);
    Monitoramento = Coluna(cxGrid1DBTableView1, QStringLiteral("Monitoramento"), "MONITORAMENTO",
                           QStringLiteral("Monitoramento"), 140);
    Monitoramento->SetVisible(false);
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas,
                                                   TcxGridTableDataCellViewInfo* info, bool&) {
        // Looked up by field, so moving the column does not matter; if it were missing, the type
        // would be empty and the text black.
        TcxGridColumn* tipo = cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("TIPO_ROMANEIO"));
        const QString t = tipo ? VarToStr(info->GridRecord()->Values(tipo->Index())) : QString();
        canvas->Font()->SetColor(CorRomaneio(t));
        // The selected row overrides the colour of its type, as the filter colours would be hard
        // to read on the dark background.
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            canvas->Brush()->SetColor(RGBColor(10, 36, 106));
        }
    };
    cxGrid1DBTableView1->OnFocusedRecordChanged = [this](TcxCustomGridTableView*, TcxCustomGridRecord,
                                                         TcxCustomGridRecord, bool) {
        // MarcaLinhas moves through the rows with controls disabled; without this test each step
        // could reopen the notes query.
        if (!Q_Romaneio->Active() || Q_Romaneio->ControlsDisabled()) return;
        ReabreObservacoes();
        AtualizaBotoesRomaneio();
    };

    // " MDFe "
    TPanel* filtrosMDFe = Painel(this, tbsMDFe, "pnlFiltrosMDFe", alTop, 0, 0, 1170, 58);
    Rotulo(this, filtrosMDFe, "lblPeriodoMDFe", QStringLiteral("Período"), 8, 6);
    comboPeriodoMDfe = ComboPeriodos(this, filtrosMDFe, "comboPeriodoMDfe", 8, 22);
    // This tab starts on "Hoje", unlike the load-list search. The handler is attached afterwards,
    // so setting the index runs no search.
    comboPeriodoMDfe->SetItemIndex(0);
    comboPeriodoMDfe->OnCloseUp = Method(this, &TF_Faturamento::b_executaClick);
    // The dates show only for "Periodo Personalizado".
    pnDataMDFe = Painel(this, filtrosMDFe, "pnDataMDFe", alNone, 164, 2, 224, 50);
    pnDataMDFe->SetVisible(false);
    Rotulo(this, pnDataMDFe, "lblDataIniMDFe", QStringLiteral("Data Inicial"), 4, 4);
    DataIniMDFe = Data(this, pnDataMDFe, "DataIniMDFe", 4, 20);
    Rotulo(this, pnDataMDFe, "lblDataFimMDFe", QStringLiteral("Data Final"), 116, 4);
    DataFimMDFe = Data(this, pnDataMDFe, "DataFimMDFe", 116, 20);
    cbSemMDFe = Caixa(this, filtrosMDFe, "cbSemMDFe", QStringLiteral("Sem MDFe"), clPurple, 400, 8, 100);
    cbMDFeAbertos = Caixa(this, filtrosMDFe, "cbMDFeAbertos", QStringLiteral("Abertos"), clNavy, 400, 30, 100);
    cbMDFeEmitidos = Caixa(this, filtrosMDFe, "cbMDFeEmitidos", QStringLiteral("Emitidos"), clGreen, 504, 8, 100);
    cbMDFeDenegados = Caixa(this, filtrosMDFe, "cbMDFeDenegados", QStringLiteral("Denegados"), clMaroon, 504, 30, 100);
    cbMDFeCancelados = Caixa(this, filtrosMDFe, "cbMDFeCancelados", QStringLiteral("Cancelados"), clRed, 608, 8, 100);
    cbMDFeEncerrados = Caixa(this, filtrosMDFe, "cbMDFeEncerrados", QStringLiteral("Encerrados"), clGray, 608, 30, 100);
    // The tab opens on the load lists still without a manifest.
    cbSemMDFe->SetChecked(true);
    for (TCheckBox* c : {cbSemMDFe, cbMDFeAbertos, cbMDFeEmitidos, cbMDFeDenegados, cbMDFeCancelados,
                         cbMDFeEncerrados})
        c->OnClick = Method(this, &TF_Faturamento::b_executaClick);
    TPanel* botoesMDFe = Painel(this, tbsMDFe, "pnlBotoesMDFe", alTop, 0, 58, 1170, 32);
    b_eDocMDFe = Botao(this, botoesMDFe, "b_eDocMDFe", QStringLiteral("e&Doc"), QString(), 4, 3, 70);
    b_eDocMDFe->SetVisible(false);
    b_GerarMDFe = Botao(this, botoesMDFe, "b_GerarMDFe", QStringLiteral("&Gerar MDFe"), QString(), 78, 3, 90);
    b_GerarMDFe->SetVisible(false);
    SpeedButton11 = Botao(this, botoesMDFe, "SpeedButton11", QStringLiteral("Selecionar Todos"), QString(), 172, 3, 110);
    SpeedButton10 = Botao(this, botoesMDFe, "SpeedButton10", QStringLiteral("Desmarcar Todos"), QString(), 286, 3, 110);
    SpeedButton9 = Botao(this, botoesMDFe, "SpeedButton9", QStringLiteral("Inverter Seleção"), QString(), 400, 3, 110);
    SpeedButton11->OnClick = [this](TObject*) { MarcaTodosMDFe(1); };
    SpeedButton10->OnClick = [this](TObject*) { MarcaTodosMDFe(0); };
    SpeedButton9->OnClick = [this](TObject*) { InverteSelecaoMDFe(); };
    grdMDFeDBTableView1 = Grade(this, tbsMDFe, "grdMDFe", "grdMDFeDBTableView1", DS_MDFe, grdMDFe);
    // Kept in members where other code needs the column: the state and the key feed the row
    // colour, and the load-list number is the key used to tick rows.
    DBTVSelecao = ColunaMarca(grdMDFeDBTableView1, QStringLiteral("DBTVSelecao"), "SELECAO");
    DBTVSequencialRomaneio = Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVSequencialRomaneio"), "SEQUENCIAL_ROMANEIO",
                                    QStringLiteral("Romaneio"), 70);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVData"), "DATA", QStringLiteral("Data"), 120);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVEmpresa"), "CODIGO_EMPRESA", QStringLiteral("Empresa"), 56);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVEspecie"), "ESPECIE", QStringLiteral("Espécie"), 50);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVNumero"), "NUMERO_MDFE", QStringLiteral("Número"), 60);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVSerie"), "SERIE", QStringLiteral("Série"), 40);
    DBTVSituacao_MDFE = Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVSituacao_MDFE"), "SITUACAO_MDFE",
                               QStringLiteral("Sit."), 34);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVSituacaoDescricao"), "SITUACAO_DESCRICAO",
           QStringLiteral("Situação"), 80);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVDescSituacao"), "DESC_SITUACAO", QStringLiteral("Fechamento"), 76);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVFormaEmissao"), "DESC_FORMA_EMISSAO", QStringLiteral("Emissão"), 90);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVTransportadora"), "TRANSPORTADORA",
           QStringLiteral("Transportadora"), 200);
    Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVPlaca"), "VEICULO1_PLACA", QStringLiteral("Placa"), 70);
    DBTVChave = Coluna(grdMDFeDBTableView1, QStringLiteral("DBTVChave"), "CHAVE_ACESSO", QStringLiteral("Chave"), 300);
    grdMDFeDBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas,
                                                   TcxGridTableDataCellViewInfo* info, bool&) {
        canvas->Font()->SetColor(clBlack);
        // The colour depends on the manifest's state and, where that says nothing, on whether
        // there is an access key.
        canvas->Font()->SetColor(CorMDFe(VarToStr(info->GridRecord()->Values(DBTVSituacao_MDFE->Index())),
                                         VarToStr(info->GridRecord()->Values(DBTVChave->Index()))));
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            // The same blue as in the load-list grid: 10 + 36 * 256 + 106 * 65536 = 6956042.
            canvas->Brush()->SetColor(static_cast<TColor>(6956042));
        }
    };
}

// Lays out the delivery order: a group per load list with the company, customer and carrier in its
// header, a detail line per item, and a footer with the declaration and signatures. The fields are
// bound to Q_Ordem_Carregamento, which has to be open while the report runs.
void TF_Faturamento::CriaRelatorio() {
    RP_Ordem_Carregamento = new TReport(this);
    RP_Ordem_Carregamento->SetName(QStringLiteral("RP_Ordem_Carregamento"));
    RP_Ordem_Carregamento->SetTitle(QStringLiteral("Ordem de Entrega"));
    RP_Ordem_Carregamento->SetDataSet(Q_Ordem_Carregamento);
    RP_Ordem_Carregamento->SetMargins(10, 10, 10, 10);
    RP_Ordem_Carregamento->BeforePrint = [this](TReportBody*) { RP_Ordem_CarregamentoBeforePrint(); };

    auto rotulo = [](TReportBand* b, const char* nome, const QString& texto, double l, double t, double w,
                     bool negrito = false, double tamanho = 8) {
        TReportLabel* r = RotuloArial(b, texto, l, t, w, negrito, tamanho);
        r->SetName(QString::fromLatin1(nome));
        return r;
    };
    // Field boxes share height and font; a format and an alignment are passed where the value is a
    // number or a date.
    auto campo = [this](TReportBand* b, const char* nome, const char* field, double l, double t, double w,
                        const char* formato = nullptr, TTextAlign alinha = TTextAlign::Left) {
        auto* c = new TReportDBText(b);
        c->SetName(QString::fromLatin1(nome));
        c->SetDataSet(Q_Ordem_Carregamento);
        c->SetDataField(QString::fromLatin1(field));
        if (formato) c->SetDisplayFormat(QString::fromLatin1(formato));
        c->SetBounds(l, t, w, 4);
        c->SetAlignment(alinha);
        c->Font().Name = QStringLiteral("Arial");
        c->Font().Size = 8;
        return c;
    };

    auto* grupo = new TReportGroup(RP_Ordem_Carregamento);
    grupo->SetName(QStringLiteral("grpRomaneio"));
    // The group breaks when this field changes from one row to the next, so the rows must arrive
    // together per load list, or a list would be split over several pages.
    grupo->SetBreakName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    grupo->SetNewPage(true);
    TReportBand* cab = grupo->HeaderBand();
    cab->SetName(QStringLiteral("bndCabecalho"));
    cab->SetHeight(76);
    // Left without a picture here; RP_Ordem_CarregamentoBeforePrint loads the logo at the first
    // print.
    imgLogotipo = new TReportImage(cab);
    imgLogotipo->SetName(QStringLiteral("imgLogotipo"));
    imgLogotipo->SetBounds(0, 0, 30, 20);
    imgLogotipo->SetStretch(true);
    rotulo(cab, "lblTitulo", QStringLiteral("Ordem de Entrega"), 60, 0, 80, true, 14);
    rotulo(cab, "lblNumero", QStringLiteral("Nº"), 150, 2, 8, true);
    campo(cab, "txtNumero", "SEQUENCIAL_ROMANEIO", 158, 2, 32, "#,0;-#,0");
    rotulo(cab, "lblData", QStringLiteral("Data"), 150, 8, 8, true);
    campo(cab, "txtData", "DATA_SAIDA", 158, 8, 32, "dd/mm/yyyy");
    campo(cab, "txtEmpresa", "EMPRESA_NOME", 34, 10, 110);
    campo(cab, "txtEmpresaCnpj", "EMPRESA_CNPJ", 34, 14, 50);
    campo(cab, "txtEmpresaIe", "EMPRESA_IE", 86, 14, 50);
    campo(cab, "txtEmpresaEndereco", "EMPRESA_ENDERECO", 34, 18, 80);
    campo(cab, "txtEmpresaCidade", "EMPRESA_CIDADE", 116, 18, 40);
    campo(cab, "txtEmpresaUf", "EMPRESA_UF", 158, 18, 10);
    campo(cab, "txtEmpresaTelefone", "EMPRESA_TELEFONE", 34, 22, 40);
    campo(cab, "txtEmpresaFax", "EMPRESA_FAX", 76, 22, 40);
    campo(cab, "txtEmpresaCep", "EMPRESA_CEP", 118, 22, 30);
    rotulo(cab, "lblCliente", QStringLiteral("Cliente:"), 0, 30, 20, true);
    campo(cab, "txtCliente", "CLIENTE_NOME", 22, 30, 100);
    campo(cab, "txtClienteCnpj", "CLIENTE_CNPJ", 124, 30, 40);
    campo(cab, "txtClienteIe", "CLIENTE_IE", 166, 30, 24);
    campo(cab, "txtClienteTelefone", "CLIENTE_TELEFONE", 22, 35, 40);
    rotulo(cab, "lblEndereco", QStringLiteral("Endereço:"), 0, 40, 20, true);
    campo(cab, "txtEntregaEndereco", "ENTREGA_ENDERECO", 22, 40, 100);
    campo(cab, "txtEntregaCidade", "ENTREGA_CIDADE", 124, 40, 50);
    campo(cab, "txtEntregaUf", "ENTREGA_UF", 176, 40, 10);
    rotulo(cab, "lblTransportadora", QStringLiteral("Transportadora:"), 0, 46, 26, true);
    campo(cab, "txtTransportadora", "TRANSPORTADORA_NOME", 28, 46, 80);
    campo(cab, "txtTransportadoraEndereco", "TRANSPORTADORA_ENDERECO", 110, 46, 50);
    campo(cab, "txtTransportadoraCidade", "TRANSPORTADORA_CIDADE", 162, 46, 24);
    rotulo(cab, "lblMotorista", QStringLiteral("Motorista:"), 0, 52, 20, true);
    campo(cab, "txtMotorista", "MOTORISTA", 22, 52, 80);
    rotulo(cab, "lblCpf", QStringLiteral("CPF:"), 104, 52, 10, true);
    campo(cab, "txtCpf", "MOTORISTA_CPF", 114, 52, 30);
    rotulo(cab, "lblPlaca", QStringLiteral("Placa:"), 146, 52, 12, true);
    campo(cab, "txtPlaca", "PLACA_VEICULO", 158, 52, 30);
    rotulo(cab, "lblItinerario", QStringLiteral("Itinerário:"), 0, 58, 20, true);
    // The route can be long, so it wraps. It covers 58 to 68 and thus ends above the column
    // titles, which start at 70.
    auto* itinerario = campo(cab, "txtItinerario", "ITINERARIO", 22, 58, 168);
    itinerario->SetWordWrap(true);
    itinerario->SetHeight(10);
    rotulo(cab, "lblColNota", QStringLiteral("Nota"), 0, 70, 18, true);
    rotulo(cab, "lblColProduto", QStringLiteral("Produto"), 20, 70, 80, true);
    rotulo(cab, "lblColUnidade", QStringLiteral("Unidade"), 102, 70, 16, true);
    rotulo(cab, "lblColQuantidade", QStringLiteral("Quantidade"), 120, 70, 24, true);
    rotulo(cab, "lblColVolumes", QStringLiteral("Volumes"), 146, 70, 44, true);

    auto* detalhe = new TReportBand(RP_Ordem_Carregamento, TBandKind::Detail);
    detalhe->SetName(QStringLiteral("bndDetalhe"));
    detalhe->SetHeight(5);
    campo(detalhe, "txtNota", "NUMERO_NOTA", 0, 0, 18);
    campo(detalhe, "txtProduto", "PRODUTO", 20, 0, 80);
    campo(detalhe, "txtUnidade", "UNIDADE", 102, 0, 16);
    // Right-aligned so the decimals line up. The column ends at 144 and leaves a gap before the
    // volumes at 146.
    campo(detalhe, "txtQuantidade", "QUANTIDADE", 120, 0, 24, "#,0.000", TTextAlign::Right);
    campo(detalhe, "txtVolumes", "VOLUMES", 146, 0, 44);

    TReportBand* rod = grupo->FooterBand();
    rod->SetName(QStringLiteral("bndRodape"));
    rod->SetHeight(48);
    auto* declaracao = rotulo(rod, "lblDeclaracao",
                              QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados "
                                             "em perfeito estado e condições de uso."),
                              0, 4, 190);
    declaracao->SetWordWrap(true);
    declaracao->SetHeight(8);
    // Created empty and filled by the footer's BeforePrint below.
    auto* extenso = rotulo(rod, "lblDataExtenso", QString(), 0, 14, 120);
    rod->BeforePrint = [this, extenso](TReportBand*, bool&) {
        // Worked out while printing, because the city comes from the current row and the date from
        // the server, not from the workstation's clock.
        extenso->SetCaption(DataPorExtenso(Q_Ordem_Carregamento->FieldByName(QStringLiteral("EMPRESA_CIDADE"))->AsString(),
                                           DataHoraServidor()));
    };
    campo(rod, "txtRodapeEmpresa", "EMPRESA_NOME", 0, 30, 90);
    campo(rod, "txtRodapeEmpresaCnpj", "EMPRESA_CNPJ", 0, 35, 90);
    campo(rod, "txtRodapeCliente", "CLIENTE_NOME", 100, 30, 90);
    campo(rod, "txtRodapeClienteCnpj", "CLIENTE_CNPJ", 100, 35, 90);
    rotulo(rod, "lblResponsavel", QStringLiteral("Responsável pela Entrega"), 100, 41, 90, true);
}

// ===================================================================== lifecycle

void TF_Faturamento::FormCreate(TObject* Sender) {
    TF_Single_Form::FormCreate(Sender);
    Timer1->SetEnabled(false);
    // The company list has to be open before FormShow selects a company in it.
    Q_Empresa->Open();
    // The two helper forms live as long as this screen and are reached through their globals;
    // FormDestroy frees them.
    F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
    F_Faturamento_Impressao_Parametros = CreateForm<TF_Faturamento_Impressao_Parametros>(Application);
    // Taken after the constructor's builders have run, so it keeps whatever statement they gave
    // the query.
    PedidosExpedidosSQL = Q_PedidosExpedidos->SQL().Text();
    SetexibindoNotasPaineis(0);
    SetLeft((Screen->Width() - Width()) / 2);
    SetTop((Screen->Height() - Height()) / 2);
}

// Brings the screen into its starting state. Settings and company come first, then the parameters
// of that company, then what they decide: tabs, automatic search, kind of date control and visible
// columns. Moving a step ahead of ReabreParametros would make it work on a closed or outdated
// parameter row.
void TF_Faturamento::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    calculo_faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    Metodo_Faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("Calculo_Faturamento")));
    Calculo_Mora = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_mora")));
    Utiliza_Liberacao_Romaneio = ComoNumero(BuscaConfiguracao(QStringLiteral("Utiliza_Liberacao_Romaneio")));
    utiliza_pedido_balcao = ComoNumero(BuscaConfiguracao(QStringLiteral("utiliza_pedido_balcao")));
    forma_faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("forma_faturamento")));

    const TDateTime hoje = Dia(DataHoraServidor());
    // Yesterday to today. The combo stands on the custom period at this point, so the first search
    // uses these dates as they are.
    DataInicial->SetDate(hoje - 1);
    DataFinal->SetDate(hoje);

    combo_empresas->SetKeyValue(EmpresaAtual());
    // Called directly, so vRamoAtividade is right even if choosing the company did not move the
    // dataset.
    Q_EmpresaAfterScroll(Q_Empresa);
    // Company 0 ("<Todas>") reads the parameters of the company in use.
    ReabreParametros(EmpresaEmUso());

    // Needs a parameter row as well as the flag; a company without one gets the normal invoicing
    // tabs.
    ProcessoSimplificadoExpedicaoManual =
        Q_Parametros->FieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA"))->AsInteger() != 0 &&
        !Q_Parametros->IsEmpty();
    tbsExpedicao->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
    tbsRomaneio->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
    if (ProcessoSimplificadoExpedicaoManual) {
        // The expedition tab has nothing for the timer to refresh.
        Timer1->SetEnabled(false);
        pgcPrincipal->SetActivePage(tbsExpedicao);
        if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    } else {
        pgcPrincipal->SetActivePage(tbsFaturamento);
        if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
        // Any value but 1 searches at once. With 1, the work is left to Timer1, whose first tick
        // comes a minute later.
        if (Q_Parametros->FieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"))->AsInteger() != 1)
            b_executaClick(this);
        else
            Timer1->SetEnabled(true);
    }
    pgcRomaneio->SetActivePageIndex(0);
    empresa = EmpresaEmUso();
    b_ordem_entrega->SetVisible(vRamoAtividade.toUpper() == QLatin1String("AGRI"));

    // Decides which of the two date panels is in use, and therefore has to come before the date is
    // put into one of them.
    AplicaControleData();
    const Variant data = LeDataFaturamento(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    if (FparametroControleDataFaturamento == 1) {
        // A missing date arrives as Null and is set as 0. The counters and the state label are
        // then read for the date just set.
        AdrockDateTimeEdit3_new->SetDate(ParaData(data));
        AtualizaPainel();
        AtualizaSituacaoDataFaturamento();
    } else {
        AdrockDateTimeEdit3->SetDate(ParaData(data));
    }
    VisibilidadeMultiCTe();
    if (pgcPrincipal->ActivePage() == tbsRomaneio) {
        ReabreListasRomaneio();
        AplicaMascaraPlaca();
        HabilitaEdicaoRomaneio(false);
    }
    OrganizaToolBar(ToolBar1);
    if (!Q_Parametros->Active()) ReabreParametros(EmpresaEmUso());
    // Reads two parameter fields, so it comes after the parameters are certain to be open.
    VisibilidadeMonitoramento();
}

void TF_Faturamento::FormDestroy(TObject* Sender) {
    TF_Single_Form::FormDestroy(Sender);
    Timer1->SetEnabled(false);
    if (TF_Nota_Faturada* n = F_Nota_Faturada) {
        // The global is cleared before the form is freed, so code that runs meanwhile finds null
        // and not a form being destroyed.
        F_Nota_Faturada = nullptr;
        n->Free();
    }
    if (TF_Faturamento_Impressao_Parametros* p = F_Faturamento_Impressao_Parametros) {
        F_Faturamento_Impressao_Parametros = nullptr;
        p->Free();
    }
    if (F_Faturamento == this) F_Faturamento = nullptr;
}

void TF_Faturamento::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F9) {
        b_executaClick(this);
    } else if (Key == VK_F5) {
        b_ConcluirExpedicao->Click();
    }
}

void TF_Faturamento::FormResize(TObject*) {
    // The pages are tested for null because a resize can arrive before they exist. The two order
    // lists share the width equally.
    if (pgcPrincipal && pgcPrincipal->ActivePage() == tbsRomaneio)
        pnlRomaneioPedidosExpedido->SetWidth(pnlBackgroudPedidoRomaneio->Width() / 2);
}

// Changing tabs loads what the new page shows. The invoicing and manifest tabs run their search;
// the load-list tab starts over with a new list, reopening the buffer and the orders on offer.
void TF_Faturamento::pgcPrincipalChange(TObject*) {
    TTabSheet* ativa = pgcPrincipal->ActivePage();
    if (ativa == tbsFaturamento || ativa == tbsMDFe) {
        b_executaClick(this);
    } else if (ativa == tbsRomaneio) {
        pnlRomaneioPedidosExpedido->SetWidth(pnlBackgroudPedidoRomaneio->Width() / 2);
        edtRomaneio->SetText(QStringLiteral("Novo"));
        // The company's own word for the customer column; it is empty while the parameters are
        // closed.
        const QString desc = Q_Parametros->Active()
                                 ? Q_Parametros->FieldByName(QStringLiteral("DESC_NOME_CLIENTE"))->AsString()
                                 : QString();
        // Reopened so that the tab does not go on with the buffer's earlier state.
        Q_Pedido_RomaneioTMP->Close();
        Q_Pedido_RomaneioTMP->Open();
        inclusoesVerificadas_.clear();
        AtualizaPedidosExpedidos();
        // Found by field name, so the column's position does not matter.
        viewPedidosExpedidos->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE"))->SetCaption(desc);
        viewRomaneio->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE"))->SetCaption(desc);
        ReabreListasRomaneio();
        Q_RomaneiosNaoFaturados->Close();
        Q_RomaneiosNaoFaturados->Open();
        ComboRomaneio->SetKeyValue(edtRomaneio->Text());
        // Editing is enabled at once if the reopened buffer already holds orders.
        HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
    }
}

void TF_Faturamento::Faturar1Click(TObject*) { b_faturar->Click(); }
void TF_Faturamento::Imprime1Click(TObject*) { b_faturar->Click(); }
void TF_Faturamento::Pedido1Click(TObject*) { b_Pedidos->Click(); }
void TF_Faturamento::eDoc1Click(TObject*) { b_eDoc->Click(); }
void TF_Faturamento::Fechamento1Click(TObject*) { b_fechamento->Click(); }
void TF_Faturamento::Frete1Click(TObject*) { b_frete->Click(); }
void TF_Faturamento::ExecutaConsulta1Click(TObject*) { b_executaClick(this); }

void TF_Faturamento::SpeedButton2Click(TObject*) {
    if (!Q_Romaneio->Active()) return;
    Q_Romaneio->DisableControls();
    try {
        Q_Romaneio->First();
        while (!Q_Romaneio->Eof()) Q_Romaneio->Next();
    } catch (...) {
        Q_Romaneio->EnableControls();
        throw;
    }
    Q_Romaneio->EnableControls();
}

// Runs once a minute while the automatic search is on. It follows the company of the focused load
// list, repeats the search where the business needs it, and reads the invoicing date again, which
// someone else may have changed.
void TF_Faturamento::Timer1Timer(TObject*) {
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        empresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    else
        empresa = EmpresaEmUso();
    // After a jump from the status counters the flag is 1, and the timer leaves the documents
    // being looked at on the screen.
    if (FrigOuSoap(vRamoAtividade) && FexibindoNotasPaineis == 0) b_executaClick(this);
    const Variant data = LeDataFaturamento(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    AdrockDateTimeEdit3->SetDate(ParaData(data));
}

void TF_Faturamento::TMR_PainelTimer(TObject*) { AtualizaPainel(); }

void TF_Faturamento::SetexibindoNotasPaineis(int valor) { FexibindoNotasPaineis = valor; }

void TF_Faturamento::SetparametroControleDataFaturamento(int valor) { FparametroControleDataFaturamento = valor; }

// ====================================================================== helpers

Variant TF_Faturamento::ChaveCombo() const { return combo_empresas->KeyValue(); }

// The company for parameters and settings, which need a real one: with "<Todas>", key 0, chosen
// and company 3 as the current one, it returns 3. The searches pass the combo's own key instead,
// so there 0 still reaches the query.
double TF_Faturamento::EmpresaEmUso() const {
    const double chave = ComoNumero(ChaveCombo());
    return chave != 0 ? chave : ComoNumero(EmpresaAtual());
}

// Reads the parameters again for one company. Other methods keep no copy of the row, so after this
// call they see the new company's values.
void TF_Faturamento::ReabreParametros(const Variant& codigoEmpresa) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(codigoEmpresa));
    Q_Parametros->Open();
}

// Uses a query of its own, so it disturbs none of the open datasets. The raw value is returned,
// and a missing date stays Null until ParaData turns it into 0.
Variant TF_Faturamento::LeDataFaturamento(const Variant& codigoEmpresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QString::fromLatin1(sql::DataFaturamento));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(ComoNumero(codigoEmpresa));
    q.Open();
    return q.FieldByName(QStringLiteral("data_faturamento"))->Value();
}

// Applies the company's rule for the invoicing date: 0 gives the plain date box, 1 the panel with
// open, close and counters. It reads Q_Parametros, which must hold the new company's row before
// the call.
void TF_Faturamento::AplicaControleData() {
    SetparametroControleDataFaturamento(
        static_cast<int>(Q_Parametros->FieldByName(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO"))->AsInteger()));
    pnl_dataFaturamentoOriginal->SetVisible(FparametroControleDataFaturamento == 0);
    pnl_DataFaturamento->SetVisible(FparametroControleDataFaturamento == 1);
    // The panel with the counters is 126 high and starts at 2, so it needs 128 of the 130; the
    // plain box fits in 68.
    pnlTopoPrincipalFaturamento->SetHeight(FparametroControleDataFaturamento != 0 ? 130 : 68);
}

void TF_Faturamento::VisibilidadeMultiCTe() {
    b_MultiCTe->SetVisible(Q_Parametros->FieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"))->AsInteger() == 1);
    // Placed again at the right edge because the panel's width follows the window: a panel 1170
    // wide and a button of 90 give 1080.
    b_MultiCTe->SetLeft(pnlBotoesFuncoes->Width() - b_MultiCTe->Width());
    cxGrid1DBTVMultiCTe->SetVisible(b_MultiCTe->Visible());
}

void TF_Faturamento::VisibilidadeMonitoramento() {
    const QString layout = Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->AsString();
    // The monitoring column needs both the switch and one of the four integration layouts.
    const bool visivel = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() == 1 &&
                         QStringList({QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"),
                                      QStringLiteral("X")})
                             .contains(layout);
    // The button also needs a handler; without one, just the column is shown.
    b_Monitoramento->SetVisible(visivel && static_cast<bool>(b_Monitoramento->OnClick));
    Monitoramento->SetVisible(visivel);
}

// Switches the timer back on if the company uses the automatic search. It does not switch it off,
// so a timer stopped for a company without that search stays stopped.
void TF_Faturamento::ReativaTimer() {
    if (Q_Parametros->Active() &&
        Q_Parametros->FieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"))->AsInteger() == 1)
        Timer1->SetEnabled(true);
}

// ====================================================================== searches

void TF_Faturamento::b_executaClick(TObject*) {
    // The one entry for the button, F9, the filter boxes, the timer and the tab change; the active
    // page decides what is searched.
    TTabSheet* ativa = pgcPrincipal->ActivePage();
    if (ativa == tbsFaturamento) PesquisaFaturamento();
    else if (ativa == tbsMDFe) PesquisaMDFe();
    else if (ativa == tbsRomaneio) AtualizaPedidosExpedidos();
    // " Expedição ": nothing.
}

// Runs the load-list search with the current filters. The row in use is remembered before the
// query is closed, the period is checked and filled in, the parameters are bound, and what hangs
// on the focused row is then refreshed. A refused period aborts it halfway with the list closed.
void TF_Faturamento::PesquisaFaturamento() {
    // Takes the focus out of the box being edited, so a date just typed is settled before it is
    // read.
    SetActiveControl(nullptr);
    Variant lembrado;
    // Has to be read here, since PreparaPeriodo closes the query.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        lembrado = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();

    // Comes before the parameters: for a named period it writes the two dates that are read next.
    PreparaPeriodo(ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
    Q_Romaneio->ParamByName(QStringLiteral("DATA_INICIAL"))
        .SetAsDateTime(StrToDateTime(DataInicial->Text() + QStringLiteral(" 00:00:00")));
    // Together with 00:00:00 on the first date this takes in whole days. A period from the 5th to
    // the 5th runs from midnight to 23:59:59 of that day.
    Q_Romaneio->ParamByName(QStringLiteral("DATA_FINAL"))
        .SetAsDateTime(StrToDateTime(DataFinal->Text() + QStringLiteral(" 23:59:59")));
    // The combo's own key, so 0 is passed on when "<Todas>" is chosen.
    Q_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
    Q_Romaneio->ParamByName(QStringLiteral("PENDENTES")).SetAsInteger(cbPendentes->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("APTOS")).SetAsInteger(cbAptosFaturar->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("FATURADOS")).SetAsInteger(cbFaturados->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("AURORIZADOS")).SetAsInteger(cbAutorizados->Checked() ? 1 : 0);
    Q_Romaneio->Open();
    // The search puts the cursor on the first row. For these businesses the timer repeats it, and
    // without this step the user's row would be lost every minute.
    if (FrigOuSoap(vRamoAtividade) && !VarIsNull(lembrado))
        Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), lembrado);
    // Called directly, because opening the query need not raise a change of the focused row.
    ReabreObservacoes();
    AtualizaBotoesRomaneio();
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

// Both searches: a custom period must be whole and in order (the list stays
// closed otherwise); a named period fills the two dates from the server's day.
void TF_Faturamento::PreparaPeriodo(TComboBox* periodo, TDateEdit* inicio, TDateEdit* fim, TQuery* q) {
    if (periodo->ItemIndex() == kPeriodoPersonalizado) {
        // Abort raises the VCL's silent exception, which ends both this method and the search that
        // called it. The code after a refusal may therefore take the dates as filled in and in
        // order.
        auto recusa = [inicio, q](const QString& texto) {
            MessageDlg(texto, mtWarning, mbOKOnly);
            if (inicio->CanFocus()) inicio->SetFocus();
            q->Close();
            Abort();
        };
        if (inicio->IsEmpty() || fim->IsEmpty())
            recusa(QStringLiteral("Data Inicial e Data Final não podem ser nulas !"));
        // Equal dates pass and give a period of one day.
        if (fim->Date() < inicio->Date())
            recusa(QStringLiteral("Data inicial não pode ser maior que a final !"));
    }
    empresa = EmpresaEmUso();
    q->Close();
    TDateTime inicial, final;
    // The custom period answers false, and the dates typed by the user stay as they are. The
    // others are cut to whole days, since the server's time still carries the hour.
    if (PeriodoDaPesquisa(periodo->ItemIndex(), DataHoraServidor(), inicial, final)) {
        inicio->SetDate(Dia(inicial));
        fim->SetDate(Dia(final));
    }
}

void TF_Faturamento::PesquisaMDFe() {
    SetActiveControl(nullptr);
    if (grdMDFe->CanFocus()) grdMDFe->SetFocus();
    PreparaPeriodo(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe, Q_MDFe);
    // Passed as plain days, unlike the load-list search, which adds the hours itself.
    Q_MDFe->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(Dia(DataIniMDFe->Date()));
    Q_MDFe->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(Dia(DataFimMDFe->Date()));
    Q_MDFe->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
    // One switch per state of the manifest, passed as 1 or 0. A new filter box needs its row here
    // and its parameter in the statement.
    const struct {
        const char* nome;
        TCheckBox* caixa;
    } filtros[] = {{"SEM_MDFE", cbSemMDFe},         {"ABERTO", cbMDFeAbertos},      {"EMITIDO", cbMDFeEmitidos},
                   {"DENEGADO", cbMDFeDenegados}, {"CANCELADO", cbMDFeCancelados}, {"ENCERRADO", cbMDFeEncerrados}};
    for (const auto& f : filtros)
        Q_MDFe->ParamByName(QString::fromLatin1(f.nome)).SetAsInteger(f.caixa->Checked() ? 1 : 0);
    Q_MDFe->Open();
}

// The notes box follows the focused load list.
void TF_Faturamento::ReabreObservacoes() {
    // 0 stands for no focused load list. The query is opened even then, so that its AfterOpen
    // hides the notes box.
    const double romaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                                ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat()
                                : 0;
    Q_ObservacaoFaturamento->Close();
    Q_ObservacaoFaturamento->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    Q_ObservacaoFaturamento->Open();
}

void TF_Faturamento::ComboPeriodoCloseUp(TObject*) {
    // The custom period just shows the dates and waits for the search command, as the user still
    // has to type them. A named period is complete and searches at once.
    if (ComboPeriodo->ItemIndex() == kPeriodoPersonalizado) {
        pnData->SetVisible(true);
        if (DataInicial->CanFocus()) DataInicial->SetFocus();
    } else {
        pnData->SetVisible(false);
        if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
        b_executaClick(this);
    }
}

void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet*) {
    const double codigo = Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    // Code 0 is the entry for all companies and has no line of business, so the current company's
    // is used.
    vRamoAtividade = RamoAtividadeEmpresa(codigo > 0 ? codigo : ComoNumero(EmpresaAtual()));
}

void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet*) {
    // Formats belong to the field objects, which are there to be formatted once the query is open;
    // that is why this is done after each opening.
    Formata(Q_Romaneio, {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}, "##,##0");
    Formata(Q_Romaneio, {"VALOR_FRETE", "VALOR_FRETE_TABELA"}, "##,##0.0000");
    Formata(Q_Romaneio, {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO",
                         "VALOR_SEGURO", "CAPACIDADE_CARGA"},
            "##,##0.00");
    Formata(Q_Romaneio, {"DESPESA_ADICIONAL_FRETE"}, ",0.00");
    if (auto* d = dynamic_cast<TDateTimeField*>(Q_Romaneio->FindField(QStringLiteral("DATA_ROMANEIO"))))
        d->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // The parameters follow the company in use with each search.
    ReabreParametros(EmpresaEmUso());
    if (!Q_Romaneio->IsEmpty()) {
        b_ordem_entrega->SetEnabled(true);
        // Looks at the row the query opened on. Without invoices the select-all button is free;
        // with invoices it is free while none has been printed, so 3 notes with 1 printed disable
        // it.
        if (Q_Romaneio->FieldByName(QStringLiteral("NOTAS_FISCAIS"))->AsFloat() <= 0) {
            empresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
            SpeedButton2->SetEnabled(true);
        } else {
            SpeedButton2->SetEnabled(Q_Romaneio->FieldByName(QStringLiteral("NOTAS_IMPRESSAS"))->AsFloat() == 0);
        }
    } else {
        b_ordem_entrega->SetEnabled(false);
        SpeedButton2->SetEnabled(false);
    }
}

void TF_Faturamento::Q_RomaneioAfterPost(TDataSet*) {
    // A post that merely changed the tick does not mark the load list for saving.
    if (marcaInalterada_) grava_romaneio = true;
}

void TF_Faturamento::Q_Item_PedidoAfterOpen(TDataSet*) {
    Formata(Q_Item_Pedido, {"quantidade_expedido", "QUANTIDADE_UND_PEDIDO"}, ",0.00");
    Formata(Q_Item_Pedido, {"quantidade_peso", "quantidade_peso_bruto", "quantidade_quilos", "quantidade_quilos_bruto",
                            "QUANTIDADE_PESO_PEDIDO"},
            ",0.000");
}

// Checks an item before it is posted. A refusal shows the reason, puts the focus on the column at
// fault and aborts, so the row stays in edit and Q_Item_PedidoAfterPost does not run.
void TF_Faturamento::Q_Item_PedidoBeforePost(TDataSet*) {
    auto recusa = [this](const QString& texto, const QString& coluna) {
        MessageDlg(texto, mtWarning, mbOKOnly);
        if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
        // Columns are compared by component name, since the grid has been given no field look-up
        // here.
        for (int i = 0; i < viewPedidoExpedicao->ColumnCount(); ++i)
            if (viewPedidoExpedicao->Columns(i)->Name() == coluna)
                viewPedidoExpedicao->Controller()->SetFocusedColumn(viewPedidoExpedicao->Columns(i));
        Abort();
    };
    TField* quantidade = Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    // Zero is a valid quantity, but an empty one is refused.
    if (quantidade->IsNull() || quantidade->AsFloat() < 0)
        recusa(QStringLiteral("A \"quantidade\" não pode ser menor que zero!"),
               QStringLiteral("viewPedidoExpedicaoQUANTIDADE_EXPEDIDO"));
    // An empty weight reads as 0 and passes.
    if (Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE_PESO"))->AsFloat() < 0)
        recusa(QStringLiteral("O \"peso\" não pode ser menor zero!"), QStringLiteral("viewPedidoExpedicaoPESO_EXPEDIDO"));
}

void TF_Faturamento::Q_Item_PedidoAfterPost(TDataSet*) {
    // The order matters: applying writes the row, and committing then clears the cache. If the
    // write fails, the exception skips the second step and the change is not lost.
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
}

void TF_Faturamento::Q_PesagemAfterOpen(TDataSet*) {
    Formata(Q_Pesagem, {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}, "##,##0.000");
    // The weighed amounts are shown as whole numbers; those of the load list and the differences
    // below keep three decimals.
    Formata(Q_Pesagem, {"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"}, "###,###,##0");
    Formata(Q_Pesagem, {"QTDE_CAIXAS_ROMANEIO"}, "##,##0");
    Formata(Q_Pesagem, {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO", "DIFERENCA_PESO_CAIXARIA",
                        "DIFERENCA_PESO_TENDAL"},
            "###,###,##0.000");
}

void TF_Faturamento::Q_PesoRomaneiosAfterOpen(TDataSet*) {
    Formata(Q_PesoRomaneios, {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"}, "##,##0.000");
    Formata(Q_PesoRomaneios, {"QUANTIDADE_EXPEDIDO"}, "##,##0");
    Formata(Q_PesoRomaneios, {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"}, "###,###,##0.000");
}

void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(TDataSet*) {
    Formata(Q_PesoTipoFrota, {"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"}, "##,##0");
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(TDataSet*) {
    // The box takes room from the grid, so it disappears when there are no notes.
    gpbObservacoesFaturamento->SetVisible(!Q_ObservacaoFaturamento->IsEmpty());
}

// Adapts the commands to the focused load list. The freight command and the caption of the
// invoicing button go back to their defaults first, because the method can leave early when there
// is no row or the business is another one.
void TF_Faturamento::AtualizaBotoesRomaneio() {
    b_frete->SetVisible(false);
    Frete1->SetVisible(false);
    b_faturar->SetCaption(QStringLiteral("&Faturar"));
    b_faturar->SetHint(QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
    if (!FrigOuSoap(Q_Romaneio->FieldByName(QStringLiteral("RAMO_ATIVIDADE"))->AsString())) return;
    bool mostra;
    // Distribution needs a positive MARCHANT or the mark "C", and then a load list of type "P".
    // MARCHANT 2 with type "P" shows it; MARCHANT 0 with "C" and type "F" does not.
    if (Q_Romaneio->FieldByName(QStringLiteral("MARCHANT"))->AsFloat() <= 0 &&
        Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR"))->AsString() != QLatin1String("C"))
        mostra = false;
    else
        mostra = Q_Romaneio->FieldByName(QStringLiteral("TIPO_ROMANEIO"))->AsString() == QLatin1String("P");
    // The button also needs a handler, whereas the menu entry follows the rule alone.
    b_distribuir->SetVisible(mostra && static_cast<bool>(b_distribuir->OnClick));
    Distribuir->SetEnabled(mostra);
}

TColor TF_Faturamento::CorRomaneio(const QString& t) const {
    // The colours are read from the filter boxes, so a new colour given there reaches the rows
    // without a change here. Types outside the four are black.
    if (t == QLatin1String("A")) return cbAptosFaturar->Font()->Color();
    if (t == QLatin1String("P")) return cbPendentes->Font()->Color();
    if (t == QLatin1String("F")) return cbFaturados->Font()->Color();
    if (t == QLatin1String("I")) return cbAutorizados->Font()->Color();
    return clBlack;
}

TColor TF_Faturamento::CorMDFe(const QString& s, const QString& chave) const {
    // The state is tested before the key. "D" and "P" both count as open. The key matters when the
    // state is none of those listed: without a key the load list has no manifest, with one the row
    // stays black.
    if (s == QLatin1String("D") || s == QLatin1String("P")) return cbMDFeAbertos->Font()->Color();
    if (s == QLatin1String("A")) return cbMDFeEmitidos->Font()->Color();
    if (s == QLatin1String("G")) return cbMDFeDenegados->Font()->Color();
    if (s == QLatin1String("C")) return cbMDFeCancelados->Font()->Color();
    if (s == QLatin1String("E")) return cbMDFeEncerrados->Font()->Color();
    if (chave.isEmpty()) return cbSemMDFe->Font()->Color();
    return clBlack;
}

// ============================================================ selection routines

void TF_Faturamento::MarcaLinhas(TcxGridDBTableView* view, TDataSet* ds, const QString& campoMarca,
                                 TcxGridColumn* colunaChave, const QString& campoChave, Marca modo, int valor,
                                 bool comparaTexto) {
    // Ticks, clears or inverts the rows the grid shows. It works in two passes: it first copies
    // keys and ticks from the view, then looks up each key in the dataset and edits that row. Rows
    // hidden by a grid filter are therefore left alone. A closed or empty dataset is a quiet
    // no-op.
    if (!ds->Active() || ds->IsEmpty()) return;
    ds->DisableControls();
    const int registro = ds->RecNo();
    // Restores cursor and controls from its destructor, so this also happens when a post raises an
    // exception. The cursor is moved back before the controls are enabled, which spares the grid a
    // jump. The record count is checked in case fewer rows are left than before.
    struct Restaura {
        TDataSet* ds;
        int registro;
        ~Restaura() {
            if (ds->RecordCount() >= registro && registro > 0) ds->SetRecNo(registro);
            ds->EnableControls();
        }
    } restaura{ds, registro};
    TcxGridColumn* colunaMarca = view->GetColumnByFieldName(campoMarca);
    const int linhas = view->ViewData()->RowCount();
    // Copied before the first edit, because posting can reorder or rebuild the rows of the view
    // while they are being read.
    std::vector<Variant> chaves;
    std::vector<QString> marcas;
    for (int i = 0; i < linhas; ++i) {
        TcxGridRow row = view->ViewData()->Rows(i);
        // Group rows carry no key.
        if (!row->IsData()) continue;
        chaves.push_back(row->Values(colunaChave->Index()));
        marcas.push_back(colunaMarca ? VarToStr(row->Values(colunaMarca->Index())) : QString());
    }
    for (size_t i = 0; i < chaves.size(); ++i) {
        // Saves needless posts: with value 1, a row showing "1" is skipped. A Null tick shows as
        // an empty text, differs from "0", and is written.
        if (modo == Marca::Valor && comparaTexto && marcas[i] == QString::number(valor)) continue;
        // A key the dataset no longer has is passed over.
        if (!ds->Locate(campoChave, chaves[i])) continue;
        TField* f = ds->FieldByName(campoMarca);
        // Inverting turns 1 into 0 and anything else, Null included, into 1.
        const int novo = modo == Marca::Valor ? valor : (f->AsInteger() != 1 ? 1 : 0);
        // Goes through Edit and Post, so the dataset's own events run for each row just as for a
        // click in the grid.
        ds->Edit();
        f->SetAsInteger(novo);
        ds->Post();
    }
}

void TF_Faturamento::MarcaTodosRomaneios(int valor) {
    // Also a list a refused period closed: it comes back with the last search's parameters.
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    if (Q_Romaneio->IsEmpty()) return;
    Q_Romaneio->First();
    // Rows inside a collapsed group are not among the view's rows and would be missed.
    cxGrid1DBTableView1->ViewData()->Expand(true);
    // The last argument is false, so rows that already hold the value are posted as well.
    MarcaLinhas(cxGrid1DBTableView1, Q_Romaneio, QStringLiteral("SELECAO_EDOC"), Romaneio,
                QStringLiteral("SEQUENCIAL_ROMANEIO"), Marca::Valor, valor, false);
}

void TF_Faturamento::InverteSelecaoRomaneios() {
    // The value 0 is not used when inverting. Unlike marking them all, this does not reopen the
    // query, since it needs the ticks as they stand.
    MarcaLinhas(cxGrid1DBTableView1, Q_Romaneio, QStringLiteral("SELECAO_EDOC"), Romaneio,
                QStringLiteral("SEQUENCIAL_ROMANEIO"), Marca::Inverte, 0, false);
}

void TF_Faturamento::MarcaTodosMDFe(int valor) {
    // Rows that already show the wanted tick are skipped here, and the query is not reopened
    // first.
    MarcaLinhas(grdMDFeDBTableView1, Q_MDFe, QStringLiteral("SELECAO"), DBTVSequencialRomaneio,
                QStringLiteral("SEQUENCIAL_ROMANEIO"), Marca::Valor, valor, true);
}

void TF_Faturamento::InverteSelecaoMDFe() {
    MarcaLinhas(grdMDFeDBTableView1, Q_MDFe, QStringLiteral("SELECAO"), DBTVSequencialRomaneio,
                QStringLiteral("SEQUENCIAL_ROMANEIO"), Marca::Inverte, 0, false);
}

void TF_Faturamento::MarcaPedidosRomaneio(int valor) {
    // Works on the buffer of orders in the load list; the orders still on offer have their own
    // pair of methods below.
    MarcaLinhas(viewRomaneio, Q_Pedido_RomaneioTMP, QStringLiteral("SELECIONA"),
                viewRomaneio->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")),
                QStringLiteral("SEQUENCIAL_PEDIDO"), Marca::Valor, valor, true);
}

void TF_Faturamento::InverteSelecaoPedidosRomaneio() {
    MarcaLinhas(viewRomaneio, Q_Pedido_RomaneioTMP, QStringLiteral("SELECIONA"),
                viewRomaneio->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")),
                QStringLiteral("SEQUENCIAL_PEDIDO"), Marca::Inverte, 0, false);
}

void TF_Faturamento::MarcaPedidosExpedidos(int valor) {
    // The left-hand list, orders sent out and not yet in the load list being edited.
    MarcaLinhas(viewPedidosExpedidos, Q_PedidosExpedidos, QStringLiteral("SELECIONA"),
                viewPedidosExpedidos->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")),
                QStringLiteral("SEQUENCIAL_PEDIDO"), Marca::Valor, valor, true);
}

void TF_Faturamento::InverteSelecaoPedidosExpedidos() {
    MarcaLinhas(viewPedidosExpedidos, Q_PedidosExpedidos, QStringLiteral("SELECIONA"),
                viewPedidosExpedidos->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")),
                QStringLiteral("SEQUENCIAL_PEDIDO"), Marca::Inverte, 0, false);
}

// ================================================ invoicing date and company switch

void TF_Faturamento::AdrockDateTimeEdit2Exit(TObject*) { empresa = EmpresaEmUso(); }

// Repeats for the new company what FormShow did for the first one: parameters, date rule, date,
// counters, visible tabs and search. The parameters have to be reopened before the rest, as each
// of those steps reads them.
void TF_Faturamento::combo_empresasCloseUp(TObject*) {
    empresa = EmpresaEmUso();
    ReabreParametros(empresa);
    ProcessoSimplificadoExpedicaoManual =
        Q_Parametros->FieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA"))->AsInteger() != 0;
    // The date rule follows the new company (the switch used to keep the old one's).
    AplicaControleData();
    const Variant data = LeDataFaturamento(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    const TDateTime dia = ParaData(data);
    // Just the date box in use is filled; the other one is hidden for this company.
    if (FparametroControleDataFaturamento == 1) {
        AdrockDateTimeEdit3_new->SetDate(dia);
        AtualizaPainel();
        AtualizaSituacaoDataFaturamento();
    } else {
        AdrockDateTimeEdit3->SetDate(dia);
    }
    VisibilidadeMultiCTe();
    tbsExpedicao->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
    tbsRomaneio->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
    if (ProcessoSimplificadoExpedicaoManual) {
        // Stopped because the expedition tab takes over and has no timed search.
        Timer1->SetEnabled(false);
        pgcPrincipal->SetActivePage(tbsExpedicao);
        if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    } else {
        pgcPrincipal->SetActivePage(tbsFaturamento);
        if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
        // Searches at once even for a company with the automatic search, unlike FormShow, so the
        // old company's load lists do not stay on the screen until the next tick.
        b_executaClick(this);
        Timer1->SetEnabled(Q_Parametros->FieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"))->AsInteger() == 1);
    }
    if (!Q_Parametros->Active()) ReabreParametros(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    VisibilidadeMonitoramento();
}

void TF_Faturamento::AdrockDateTimeEdit3_newExit(TObject*) {
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(TObject*) { AtualizaPainel(); }

// Date and company are bound by the query's BeforeOpen, so reopening is enough to count again for
// what the controls show.
void TF_Faturamento::AtualizaPainel() {
    Q_Painel->Close();
    Q_Painel->Open();
}

// Reads the state of the invoicing date and sets label and buttons to match: "A" is open and can
// be closed, "F" is closed and can be opened again. A date with no record hides the label and can
// just be opened.
void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
    Q_ControleDataFaturamento->Close();
    Q_ControleDataFaturamento->Open();
    const QString situacao = Q_ControleDataFaturamento->IsEmpty()
                                 ? QString()
                                 : Q_ControleDataFaturamento->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (situacao == QLatin1String("A")) {
        pnl_EtiquetaSituacaoFat->SetVisible(true);
        pnl_EtiquetaSituacaoFat->SetColor(clGreen);
        pnl_EtiquetaSituacaoFat->SetCaption(QStringLiteral("ABERTO"));
        btn_abrir->SetEnabled(false);
        btn_Fechar->SetEnabled(true);
    } else if (situacao == QLatin1String("F")) {
        pnl_EtiquetaSituacaoFat->SetVisible(true);
        pnl_EtiquetaSituacaoFat->SetColor(clGray);
        pnl_EtiquetaSituacaoFat->SetCaption(QStringLiteral("FECHADO"));
        btn_abrir->SetEnabled(true);
        btn_Fechar->SetEnabled(false);
    } else {
        pnl_EtiquetaSituacaoFat->SetVisible(false);
        btn_abrir->SetEnabled(true);
        btn_Fechar->SetEnabled(false);
    }
}

namespace {

// Runs the open or close routine for a company and day. The text is opened as a query, so it has
// to return a result. Database errors are not caught here; the two buttons show them.
void ExecutaRotinaData(const char* texto, const Variant& empresa, TDateTime data) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QString::fromLatin1(texto));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(empresa));
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(data);
    q.Open();
}

} // namespace

void TF_Faturamento::btn_abrirClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Abrir o Faturamento do dia ") + AdrockDateTimeEdit3_new->Text() +
                       QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // Brings label and counters up to date before the routine runs; the label is read once more
    // after it has succeeded.
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
    try {
        ExecutaRotinaData(sql::AbrirData, ChaveCombo(), Dia(AdrockDateTimeEdit3_new->Date()));
        AtualizaSituacaoDataFaturamento();
    } catch (EDatabaseError& e) {
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtInformation, mbOKOnly);
    }
}

void TF_Faturamento::btn_FecharClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Fechar o Faturamento do dia ") + AdrockDateTimeEdit3_new->Text() +
                       QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
    {
        // The block ends the life of this query before the closing routine is run.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromLatin1(sql::ContaContingencia));
        q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(Dia(AdrockDateTimeEdit3_new->Date()));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
        q.Open();
        // Notes still waiting in contingency do not forbid closing the day, but the user has to
        // confirm a second time.
        if (q.FieldByName(QStringLiteral("NOTA_CONTINGENCIA"))->AsFloat() > 0 &&
            MessageDlg(QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. "
                                      "Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return;
    }
    try {
        ExecutaRotinaData(sql::FecharData, ChaveCombo(), Dia(AdrockDateTimeEdit3_new->Date()));
        AtualizaSituacaoDataFaturamento();
    } catch (EDatabaseError& e) {
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtInformation, mbOKOnly);
    }
}

// ====================================================== drill-down and routines

void TF_Faturamento::ExibeDocumentosPainel(const QString& codigo) {
    // Maps a counter's code to the SQL blocks its list needs. "F" has no block for the state and
    // shows the whole day's normal issue. "COA" differs from "CO" by replacing the day itself with
    // the days before it.
    static const std::map<QString, QStringList> blocos = {
        {QStringLiteral("F"), {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL")}},
        {QStringLiteral("A"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
          QStringLiteral("CRITERIO-AUTORIZADO")}},
        {QStringLiteral("DI"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
          QStringLiteral("CRITERIO-DIGITACAO")}},
        {QStringLiteral("P"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
          QStringLiteral("CRITERIO-PROCESSAMENTO")}},
        {QStringLiteral("CO"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-CONTINGENCIA"),
          QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"), QStringLiteral("CRITERIO-PROCESSAMENTO")}},
        {QStringLiteral("COA"),
         {QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-CONTINGENCIA"),
          QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"), QStringLiteral("CRITERIO-PROCESSAMENTO")}},
        {QStringLiteral("D"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
          QStringLiteral("CRITERIO-DENEGADO")}},
        {QStringLiteral("C"),
         {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
          QStringLiteral("CRITERIO-CANCELADA")}},
    };
    // Created without an owner and freed by the smart pointer, also on the early return for an
    // empty list.
    std::unique_ptr<TF_DocumentosInconsistentes, TFormFree> dialogo(
        CreateForm<TF_DocumentosInconsistentes>(static_cast<TComponent*>(nullptr)));
    TQuery* q = dialogo->Q_DocumentosInconsistentes;
    // The blocks start active, so they are all switched off before the chosen ones go on. An
    // unknown code leaves them off, and the list is then limited by company and origin alone.
    AtivaBlocosSQL(*q, BlocosDocumentosInconsistentes, false);
    const auto it = blocos.find(codigo);
    if (it != blocos.end()) AtivaBlocosSQL(*q, it->second, true);
    // Bound once the blocks are settled, when the statement has its final text.
    q->ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(Dia(AdrockDateTimeEdit3_new->Date()));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ComoNumero(ChaveCombo()));
    q->Open();
    // The dialog is not shown for an empty list, so its "Exibir Notas" works on at least one
    // document.
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Sem dados para exibir!"), mtInformation, mbOKOnly);
        return;
    }
    // "Exibir Notas" calls ExibeNotasPainel from inside this call, so the search has already run
    // when it returns.
    dialogo->ShowModal();
}

// Shows the load lists of a drill-down in the main grid. It is called by the document list with
// the first and last load-list date, for example the 3rd and the 9th, and searches that custom
// period with each of the four filters on.
void TF_Faturamento::ExibeNotasPainel(TDateTime menorData, TDateTime maiorData) {
    // The period goes in before the search (the dialog used to set it after,
    // so the search ran on the old one).
    ComboPeriodo->SetItemIndex(kPeriodoPersonalizado);
    pnData->SetVisible(true);
    DataInicial->SetDate(Dia(menorData));
    DataFinal->SetDate(Dia(maiorData));
    // A change of a box can start a search by itself through its click handler; since the dates
    // are already in place, such a search uses the new period too.
    for (TCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados}) c->SetChecked(true);
    // From now on Timer1Timer does not repeat the search.
    SetexibindoNotasPaineis(1);
    b_executaClick(this);
    SetexibindoNotasPaineis(1);
}

// Returns 0 for a product that is not found, so a caller has to treat 0 as no material.
double TF_Faturamento::RetornaMaterial(double sequencialProduto) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QString::fromLatin1(sql::RetornaMaterial));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat();
}

// One row is enough for a yes; the content of the row does not matter.
bool TF_Faturamento::PossuiItensLote(double sequencialRomaneio) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(sql::PossuiItensLote));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q.Open();
    return !q.IsEmpty();
}

// ================================================================ delivery order

void TF_Faturamento::MostraRelatorio(TReport* report) {
    // Owned by Application as well, but freed here as soon as the preview ends.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    preview->Execute(report);
}

// Prints the delivery orders for a range of load lists. The dialog asks for the range, the
// outgoing notes in it are gathered into selection list 0, and the report runs on
// Q_Ordem_Carregamento, which is open just for that time.
void TF_Faturamento::b_ordem_entregaClick(TObject*) {
    // Keeps a timed search from running behind the dialog and the preview. Both the return for an
    // empty range and the normal end call ReativaTimer.
    Timer1->SetEnabled(false);
    TF_Faturamento_Impressao_Parametros* dlg = F_Faturamento_Impressao_Parametros;
    // The dialog is shared with other prints, and the boleto options mean nothing for this one.
    dlg->ExibeControlesBoleto(false);
    if (dlg->ShowModal() == mrOk) {
        TQuery notas;
        notas.SetDatabaseName(QStringLiteral("Data_Base"));
        notas.SQL().SetText(QString::fromLatin1(sql::NotasDaFaixa));
        notas.ParamByName(QStringLiteral("sequencial_romaneio_inicial")).SetAsFloat(dlg->Romaneio_Inicial->Value());
        notas.ParamByName(QStringLiteral("sequencial_romaneio_final")).SetAsFloat(dlg->Romaneio_Final->Value());
        notas.Open();
        // Emptied before it is filled, so notes of an earlier print do not appear in this one.
        LimpaClausulaIn(0);
        for (notas.First(); !notas.Eof(); notas.Next())
            InsereClausulaIn(0, notas.FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
        // Tested after the loop, which is fine because emptiness does not depend on the cursor.
        if (notas.IsEmpty()) {
            MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), mtInformation, mbOKOnly);
            // The refresh timer runs again as after Cancel (it used to stay off).
            ReativaTimer();
            return;
        }
        // Closed first, so that the opening below reads the data anew.
        Q_Ordem_Carregamento->Close();
        RP_Ordem_Carregamento->SetDeviceType(TReportDevice::Screen);
        Q_Ordem_Carregamento->Open();
        try {
            MostraRelatorio(RP_Ordem_Carregamento);
        } catch (...) {
            // Closed on failure too, and the error is passed on to the caller.
            Q_Ordem_Carregamento->Close();
            throw;
        }
        Q_Ordem_Carregamento->Close();
    }
    ReativaTimer();
}

void TF_Faturamento::RP_Ordem_CarregamentoBeforePrint() {
    TReportImage* imagem = imgLogotipo;
    // The image's tag marks that the logo has been looked for; later prints reuse the picture
    // already set.
    if (!imagem || !imagem->Visible() || imagem->Tag() != 0) return;
    try {
        // Set before the attempt, so a logo that fails to load is not tried again at each print.
        imagem->SetTag(1);
        // A company without a logo gives no image, and the space stays blank.
        if (std::unique_ptr<QImage> l = LogotipoEmpresa()) imagem->SetPicture(*l);
    } catch (...) {
        // As the original: a logo that cannot be read leaves the report without it.
    }
}

} // namespace kaldo
