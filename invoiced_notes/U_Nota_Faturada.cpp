/*
 * Builds and drives the screen that lists the invoices of the romaneio currently selected in
 * F_Faturamento. The constructor creates the controls, queries and reports in code and then hooks
 * the form events; FormShow loads the company settings, opens the list and works out which actions
 * apply. Those decisions are kept in Previstos and in the buttons' enabled state, which
 * Q_Nota_FiscalAfterScroll revises each time the cursor moves to another invoice. Menu items and
 * the grid's double-click go through the buttons, so a button's state governs those routes too.
 * F_Faturamento must exist before the form is shown, since its romaneio, company and distribuido
 * flag are read directly. A few text helpers at the end pad strings to fixed widths and write
 * blank lines to the file F.
 */
#include "invoiced_notes/U_Nota_Faturada.h"

#include "core/Extenso.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Nota_Faturada_SQL.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "invoicing/screen/U_Faturamento.h"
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

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_sql;

// Global handle to the screen. The destructor resets it, so code that tests the pointer does not
// reach a destroyed form.
TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {

// Used both by the legend label and by DBGrid1DrawColumnCell, so the legend and the rows keep the
// same colour when it changes.
constexpr TColor kCorDenegada = static_cast<TColor>(10853917);
// Background of the three SELO_FISCAL columns; kCorData does the same for the two date columns.
// These are among the columns without a read-only mark of their own.
constexpr TColor kCorSelo = static_cast<TColor>(11599871);
constexpr TColor kCorData = static_cast<TColor>(16777183);

// Left edge, width and height are fixed, so the caller chooses just the top. With a height of 25,
// tops of 4, 31, 58 and 85 leave a gap of 2 between neighbours.
TSpeedButton* BotaoPainel(TForm* form, TPanel* painel, const char* nome, const QString& caption, int top) {
    auto* b = Make<TSpeedButton>(form, painel, QString::fromLatin1(nome), {4, top, 85, 25});
    b->SetCaption(caption);
    b->SetFlat(true);
    return b;
}

// Columns are appended in call order, and that order fixes the indexes used later through
// Columns()->Items(n).
TColumn* Coluna(TDBGrid* grid, const char* campo, const QString& titulo, int largura) {
    TColumn* c = grid->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(campo));
    c->Title()->SetCaption(titulo);
    // A negative width means "leave the default", while 0 is a real width that makes the column
    // disappear. SELO_FISCAL_NUMERO passes -1 and NOME_FANTAZIA passes 0.
    if (largura >= 0) c->SetWidth(largura);
    return c;
}

// Texto and Numero read the row the cursor is on at the moment of the call, so the order of First,
// Locate and these reads matters.
QString Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

// The row selected in F_Faturamento, not this form's own Q_Romaneio, which is a separate query.
// F_Faturamento is dereferenced without a test, so it must be alive.
TQuery& Romaneio() { return *F_Faturamento->Q_Romaneio; }

// A setting that comes back null counts as 0. Tests of the form "== 1" then read it as switched
// off, whereas controla_formulario == 0 is itself a meaningful case in Q_Nota_FiscalAfterScroll.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

} // namespace

// The Cria... methods run before the events are hooked, because FormCreate and FormShow use the
// queries and controls as already built.
TF_Nota_Faturada::TF_Nota_Faturada(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Faturada"));
    SetCaption(QStringLiteral("Notas Faturadas"));
    SetClientWidth(1080);
    SetClientHeight(480);
    SetPosition(poScreenCenter);
    CriaComponentes();
    CriaConsultasImpressao();
    LigaAcoes();
    CriaRelatorios();
    CriaReceituario();
    OnCreate = Method(this, &TF_Nota_Faturada::FormCreate);
    OnShow = Method(this, &TF_Nota_Faturada::FormShow);
    OnDestroy = Method(this, &TF_Nota_Faturada::FormDestroy);
}

TF_Nota_Faturada::~TF_Nota_Faturada() {
    // The comparison matters when a second instance exists: destroying one that is not the
    // registered form leaves the global pointer alone.
    if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
}

// Buttons are created before the menu items because the items' handlers capture the button
// pointers, and the queries come before the grid that is bound to them.
void TF_Nota_Faturada::CriaComponentes() {
    // The base buttons this screen does not use.
    for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
    ToolButton5->SetVisible(false);
    auto botao = [this](const char* nome, const QString& caption, int largura) {
        return NovoBotaoToolBar(this, ToolBar1, QString::fromLatin1(nome), caption, QString(), largura);
    };
    B_Desfazer = botao("B_Desfazer", QStringLiteral("&Desfazer"), 67);
    B_Desfazer->SetHint(
        QStringLiteral("Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado."));
    b_imprime_nota = botao("b_imprime_nota", QStringLiteral("&Nota Fiscal"), 75);
    b_imprime_boleto = botao("b_imprime_boleto", QStringLiteral("&Boleto"), 67);
    b_imprime_duplicata = botao("b_imprime_duplicata", QStringLiteral("&Duplicata"), 67);
    b_Selecionar = botao("b_Selecionar", QStringLiteral("Selecionar &Todos"), 102);
    b_volumes = botao("b_volumes", QStringLiteral("&Alterar Volumes"), 102);
    b_Exportacao_Frete = botao("b_Exportacao_Frete", QStringLiteral("Gerar CTRC"), 75);
    SpeedButton2 = botao("SpeedButton2", QStringLiteral("Alterar Obs"), 75);
    SpeedButton1 = botao("SpeedButton1", QStringLiteral("Liberar Notas"), 85);
    b_ordem_entrega = botao("b_ordem_entrega", QStringLiteral("&Ordem Entrega"), 90);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 93, 400});
    Panel1->SetAlign(alRight);
    Panel1->SetCaption(QString());
    b_Cancelar = BotaoPainel(this, Panel1, "b_Cancelar", QStringLiteral("&Cancela"), 4);
    b_Adiciona = BotaoPainel(this, Panel1, "b_Adiciona", QStringLiteral("&Adiciona"), 31);
    b_modifica = BotaoPainel(this, Panel1, "b_modifica", QStringLiteral("&Modifica"), 58);
    b_excluir = BotaoPainel(this, Panel1, "b_excluir", QStringLiteral("&Exclui"), 85);
    b_receituario = BotaoPainel(this, Panel1, "b_receituario", QStringLiteral("&Receituário"), 120);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 0, 1080, 25});
    Panel2->SetAlign(alBottom);
    Panel2->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel2, QStringLiteral("Label1"), {8, 6, 56, 13});
    Label1->SetCaption(QStringLiteral("Quantidade"));
    // Label3 and Label4 get their text in FormShow. DBText1 needs no such step: it is bound to
    // PESO and follows Q_Peso_Romaneio whenever CalculaPeso reopens it.
    Label3 = Make<TLabel>(this, Panel2, QStringLiteral("Label3"), {70, 6, 40, 13});
    Label2 = Make<TLabel>(this, Panel2, QStringLiteral("Label2"), {130, 6, 52, 13});
    Label2->SetCaption(QStringLiteral("Peso Total"));
    DBText1 = Make<TDBText>(this, Panel2, QStringLiteral("DBText1"), {188, 6, 90, 13});
    Label5 = Make<TLabel>(this, Panel2, QStringLiteral("Label5"), {300, 6, 55, 13});
    Label5->SetCaption(QStringLiteral("Valor Total"));
    Label4 = Make<TLabel>(this, Panel2, QStringLiteral("Label4"), {362, 6, 100, 13});

    Panel3 = Make<TPanel>(this, Panel2, QStringLiteral("Panel3"), {480, 2, 390, 21});
    Panel3->SetCaption(QString());
    Label6 = Make<TLabel>(this, Panel3, QStringLiteral("Label6"), {4, 4, 60, 13});
    Label6->SetCaption(QStringLiteral("  Legenda:"));
    // Gerada, Cancelada and Denegada use the same colour constants here as in
    // DBGrid1DrawColumnCell. Change both places together, or the legend stops explaining the rows.
    auto legenda = [this](const char* nome, const QString& texto, int left, TColor cor) {
        auto* l = Make<TLabel>(this, Panel3, QString::fromLatin1(nome), {left, 4, 70, 13});
        l->SetCaption(texto);
        l->Font()->SetColor(cor);
        return l;
    };
    Label7 = legenda("Label7", QStringLiteral("Gerada"), 80, clGreen);
    Label8 = legenda("Label8", QStringLiteral("Impressa"), 155, clWindowText);
    Label9 = legenda("Label9", QStringLiteral("Cancelada"), 230, clGray);
    Label10 = legenda("Label10", QStringLiteral("Denegada"), 310, kCorDenegada);

    Q_Nota_Fiscal = ConsultaNomeada(this, "Q_Nota_Fiscal", sql::Nota_Fiscal);
    // With cached updates, posted edits stay in the dataset until they are applied.
    // Upd_Nota_Fiscal then supplies the statements that write a modified, inserted or deleted row.
    Q_Nota_Fiscal->SetCachedUpdates(true);
    Q_Nota_Fiscal->SetRequestLive(true);
    Upd_Nota_Fiscal = Make<TUpdateSQL>(this, QStringLiteral("Upd_Nota_Fiscal"));
    Upd_Nota_Fiscal->ModifySQL().SetText(QString::fromUtf8(sql::Upd_Modify));
    Upd_Nota_Fiscal->InsertSQL().SetText(QString::fromUtf8(sql::Upd_Insert));
    Upd_Nota_Fiscal->DeleteSQL().SetText(QString::fromUtf8(sql::Upd_Delete));
    Q_Nota_Fiscal->SetUpdateObject(Upd_Nota_Fiscal);
    // Hooked before the list is ever opened, so opening it with rows already runs this handler.
    // That is why the handler checks for queries that FormShow has not opened yet.
    Q_Nota_Fiscal->AfterScroll = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalAfterScroll);
    Q_Nota_Fiscal->AfterOpen = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalAfterOpen);
    Q_Nota_Fiscal->AfterInsert = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalAfterInsert);
    Q_Nota_Fiscal->BeforePost = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalBeforePost);
    Q_Nota_Fiscal->AfterPost = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalAfterPost);
    Q_Nota_Fiscal->BeforeDelete = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete);
    Q_Nota_Fiscal->AfterDelete = Method(this, &TF_Nota_Faturada::Q_Nota_FiscalAfterDelete);
    DS_Nota_Fiscal = Make<TDataSource>(this, QStringLiteral("DS_Nota_Fiscal"));
    DS_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);

    Q_Total = ConsultaNomeada(this, "Q_Total", sql::Total);
    Q_Peso_Romaneio = ConsultaNomeada(this, "Q_Peso_Romaneio", sql::Peso_Romaneio);
    DS_Peso_Romaneio = Make<TDataSource>(this, QStringLiteral("DS_Peso_Romaneio"));
    DS_Peso_Romaneio->SetDataSet(Q_Peso_Romaneio);
    DBText1->SetDataSource(DS_Peso_Romaneio);
    DBText1->SetDataField(QStringLiteral("PESO"));
    Q_Parametros = ConsultaNomeada(this, "Q_Parametros", sql::Parametros);
    Q_Romaneio = ConsultaNomeada(this, "Q_Romaneio", sql::Romaneio);
    Q_VerificaFreteCTRC = ConsultaNomeada(this, "Q_VerificaFreteCTRC", sql::VerificaFreteCTRC);
    Q_VerificaMarchant = ConsultaNomeada(this, "Q_VerificaMarchant", sql::VerificaMarchant);
    Q_VerificaDistribuicao = ConsultaNomeada(this, "Q_VerificaDistribuicao", sql::VerificaDistribuicao);
    Q_Distribuido = ConsultaNomeada(this, "Q_Distribuido", sql::Distribuido);
    Q_VerificaBExcluir = ConsultaNomeada(this, "Q_VerificaBExcluir", sql::VerificaBExcluir);
    Q_ConferePedido = ConsultaNomeada(this, "Q_ConferePedido", sql::ConferePedido);
    Q_ConfereTitulo = ConsultaNomeada(this, "Q_ConfereTitulo", sql::ConfereTitulo);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Nota_Fiscal);
    // Multi-selection is what b_SelecionarClick relies on to mark many invoices at once. The other
    // option keeps the selected row visible when the focus leaves the grid.
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgAlwaysShowSelection);
    // The order of these calls is a contract with FormShow, which addresses columns by index: 4 is
    // RAZAO_SOCIAL, 5 is NOME_FANTAZIA and 10 is SELO_FISCAL_NUMERO. Inserting a column before one
    // of them shifts those numbers.
    Coluna(DBGrid1, "NUMERO_PEDIDO", QStringLiteral("Pedido"), 51)->SetReadOnly(true);
    Coluna(DBGrid1, "SEQUENCIAL_CATEGORIA_PEDIDO", QStringLiteral("Categoria"), 52);
    Coluna(DBGrid1, "NOTA_SAIDA", QStringLiteral("Nota Fiscal"), 61)->SetReadOnly(true);
    Coluna(DBGrid1, "CODIGO_CLIENTE", QStringLiteral("Cliente"), 60)->SetReadOnly(true);
    Coluna(DBGrid1, "RAZAO_SOCIAL", QStringLiteral("Razão Social"), 192)->SetReadOnly(true);
    // Starts hidden at width 0. FormShow shows either this column or Razão Social, depending on
    // the company's line of business.
    Coluna(DBGrid1, "NOME_FANTAZIA", QStringLiteral("Fantasia"), 0)->SetReadOnly(true);
    Coluna(DBGrid1, "VALOR_TOTAL", QStringLiteral("Valor"), 79)->SetReadOnly(true);
    Coluna(DBGrid1, "DESCRICAO_SITUACAO", QStringLiteral("Situação"), 57)->SetReadOnly(true);
    Coluna(DBGrid1, "BOLETO", QStringLiteral("Boleto"), 36)->SetReadOnly(true);
    Coluna(DBGrid1, "DUPLICATA", QStringLiteral("Duplicata"), 51)->SetReadOnly(true);
    // From here on the columns carry no read-only mark, and neither does Categoria. Whether they
    // can be edited depends on the read-only state of the whole grid, which follows the current
    // row.
    Coluna(DBGrid1, "SELO_FISCAL_NUMERO", QStringLiteral("Selo Fiscal"), -1)->SetColor(kCorSelo);
    Coluna(DBGrid1, "SELO_FISCAL_DIGITO", QStringLiteral("Díg."), 29)->SetColor(kCorSelo);
    Coluna(DBGrid1, "SELO_FISCAL_SERIE", QStringLiteral("Serie"), -1)->SetColor(kCorSelo);
    Coluna(DBGrid1, "DATA_EMISSAO", QStringLiteral("Emissão"), 70)->SetColor(kCorData);
    Coluna(DBGrid1, "DATA_SAIDA", QStringLiteral("Saída"), 70)->SetColor(kCorData);
    // The cast makes the object pointer match the class that declares the handler, as the method
    // belongs to the base form.
    DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid2*>(this), &TF_EntryGrid2::OnCliqueTitulo);
    DBGrid1->OnDrawColumnCell = Method(this, &TF_Nota_Faturada::DBGrid1DrawColumnCell);
    DBGrid1->OnDblClick = Method(this, &TF_Nota_Faturada::DBGrid1DblClick);
    Grid = DBGrid1;

    // The grid's menu: twins of the buttons. The base menu's items are hidden.
    for (TMenuItem* m : {Novo1, Altera1, Exclui1, N1, Filtro1, Imprime1, N2, Sair1, N3, Permisses1}) {
        // Disabling as well as hiding keeps these items from acting through a shortcut.
        m->SetVisible(false);
        m->SetEnabled(false);
    }
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    auto item = [this](const char* nome, const QString& caption, Word atalho) {
        return NovoItemMenu(this, PopupMenu2, QString::fromLatin1(nome), caption, atalho);
    };
    Adiciona1 = item("Adiciona1", QStringLiteral("&Adiciona"), VK_INSERT);
    Modifica1 = item("Modifica1", QStringLiteral("&Modifica"), VK_RETURN);
    Exclui2 = item("Exclui2", QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    Cancela1 = item("Cancela1", QStringLiteral("&Cancela"), scAlt | 'C');
    NotaFiscal1 = item("NotaFiscal1", QStringLiteral("&Nota Fiscal"), scAlt | 'N');
    Boleto1 = item("Boleto1", QStringLiteral("&Boleto"), scAlt | 'B');
    SelecionarTodos1 = item("SelecionarTodos1", QStringLiteral("Selecionar &Todos"), scAlt | 'T');
    Duplicata1 = item("Duplicata1", QStringLiteral("&Duplicata"), scAlt | 'D');
    Legenda1 = item("Legenda1", QStringLiteral("&Legenda"), scAlt | 'L');
    DBGrid1->SetPopupMenu(PopupMenu2);
    // Makes a menu item press its button, reading the button's state at the moment of the click.
    // With visivel true the button must also be visible: when b_Adiciona is hidden because manual
    // invoicing is off, the Insert key does nothing. With visivel false, being enabled is enough.
    auto gemeo = [](TMenuItem* m, TSpeedButton* b, bool visivel) {
        m->OnClick = [b, visivel](TObject*) {
            if (b->Enabled() && (!visivel || b->Visible())) b->Click();
        };
    };
    gemeo(Adiciona1, b_Adiciona, true);
    gemeo(Modifica1, b_modifica, true);
    gemeo(Exclui2, b_excluir, true);
    gemeo(Cancela1, b_Cancelar, false);
    gemeo(NotaFiscal1, b_imprime_nota, false);
    gemeo(Boleto1, b_imprime_boleto, false);
    gemeo(Duplicata1, b_imprime_duplicata, false);
    // Wired straight to the handler rather than through gemeo, so the state of b_Selecionar has no
    // influence on this item.
    SelecionarTodos1->OnClick = Method(this, &TF_Nota_Faturada::b_SelecionarClick);

    b_imprime_nota->OnClick = Method(this, &TF_Nota_Faturada::b_imprime_notaClick);
    b_imprime_duplicata->OnClick = Method(this, &TF_Nota_Faturada::b_imprime_duplicataClick);
    b_imprime_boleto->OnClick = Method(this, &TF_Nota_Faturada::b_imprime_boletoClick);
    b_Selecionar->OnClick = Method(this, &TF_Nota_Faturada::b_SelecionarClick);
    b_Adiciona->OnClick = Method(this, &TF_Nota_Faturada::b_AdicionaClick);
    b_modifica->OnClick = Method(this, &TF_Nota_Faturada::b_modificaClick);
    b_excluir->OnClick = Method(this, &TF_Nota_Faturada::b_excluirClick);

    // The buttons of the actions still to come are laid out and their state
    // kept, but they stay hidden and do nothing until their actions exist.
    for (TSpeedButton* b : {B_Desfazer, b_volumes, b_Exportacao_Frete, SpeedButton2, SpeedButton1,
                            b_ordem_entrega, b_Cancelar, b_Adiciona, b_modifica, b_excluir, b_receituario})
        b->SetVisible(false);
    // FormShow sets the visibility of the first three again from Previstos.Manuais, together with
    // their buttons.
    for (TMenuItem* m : {Adiciona1, Modifica1, Exclui2, Cancela1}) m->SetVisible(false);

    PrintDialog1 = Make<TPrintDialog>(this, QStringLiteral("PrintDialog1"));
    Extenso1 = new TExtenso(this);
    Extenso1->SetName(QStringLiteral("Extenso1"));
}

// ===================================================================== lifecycle

void TF_Nota_Faturada::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Nota_Fiscal;
    sql_impressao = Q_Imprime_Nota->SQL().Text();
    // Created with this form and stored in a global; FormDestroy is the counterpart that frees it
    // and clears the pointer.
    F_Faturamento_Nota_Saida = CreateForm<TF_Faturamento_Nota_Saida>(this);
}

void TF_Nota_Faturada::FormDestroy(TObject* Sender) {
    // Freed before the base class tears down its part, and the global is cleared right after so
    // that it does not keep pointing at the destroyed form.
    if (F_Faturamento_Nota_Saida) F_Faturamento_Nota_Saida->Free();
    F_Faturamento_Nota_Saida = nullptr;
    TF_EntryGrid2::FormDestroy(Sender);
    F.CloseFile();
}

// Looks at the company of the current invoice row, and falls back to company 0 while the list is
// closed. FRIG and SOAP are treated alike; FormShow tests the same pair for its local frig, so a
// new code has to be added in both places.
bool TF_Nota_Faturada::EmpresaFrigorifico() {
    const double empresa = Q_Nota_Fiscal->Active() ? Numero(Q_Nota_Fiscal, "CODIGO_EMPRESA") : 0;
    const QString ramo = RamoAtividadeEmpresa(empresa);
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

// Either condition is enough: a MARCHANT above 0, or DISTRIBUIR equal to "C". The answer selects
// the duplicata SQL in FormShow and can enable b_Adiciona in Q_Nota_FiscalAfterScroll.
bool TF_Nota_Faturada::RomaneioComDistribuicao() const {
    return Numero(&Romaneio(), "MARCHANT") > 0 || Texto(&Romaneio(), "DISTRIBUIR") == QLatin1String("C");
}

void TF_Nota_Faturada::FormShow(TObject* Sender) {
    // 1. The base: rights, the list opened.
    Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).SetAsFloat(Numero(&Romaneio(), "SEQUENCIAL_ROMANEIO"));
    // The romaneio parameter is set before this call because the base opens the list. The row
    // handlers therefore run once before the settings below are loaded, and some states have to be
    // set again further down.
    TF_EntryGrid2::FormShow(Sender);
    // 2. NF-e settings of the session's company.
    {
        // A temporary query that is destroyed at the end of the block; the three values are kept
        // in members because later steps need them.
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql::ParametrosNFe));
        q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        q->Open();
        utiliza_nfe = static_cast<int>(Numero(q.get(), "UTILIZA_NFE"));
        tipo_ambiente = static_cast<int>(Numero(q.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
        tipo_emissor = static_cast<int>(Numero(q.get(), "TIPO_EMISSOR"));
    }
    // 3.
    novo_registro = 0;
    controla_formulario = ComoNumero(BuscaConfiguracao(QStringLiteral("controla_formulario")));
    forma_faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("forma_faturamento")));
    // 4.
    const double romaneio = Numero(&Romaneio(), "SEQUENCIAL_ROMANEIO");
    SetCaption(QStringLiteral("Notas Faturadas  -  Romaneio: ") + Texto(&Romaneio(), "SEQUENCIAL_ROMANEIO"));
    // 5. Fiscal seals.
    Q_Parametros->Close();
    // The company comes from F_Faturamento's Q_Empresa here, while the NF-e settings above use
    // EmpresaAtual(). The two sources are separate.
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(F_Faturamento->Q_Empresa->FieldByName(QStringLiteral("codigo_empresa"))->Value());
    Q_Parametros->Open();
    const bool selo = Numero(Q_Parametros, "UTILIZA_SELO_FISCAL") == 1;
    TColumn* colunaSelo = DBGrid1->Columns()->Items(10);
    // Without seals the number column is collapsed to width 0. With them it gets 70 and a mask
    // asking for seven digits, a space and one more digit.
    if (!selo) {
        colunaSelo->SetWidth(0);
    } else {
        colunaSelo->SetWidth(70);
        Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO"))->SetEditMask(QStringLiteral("0000000 0"));
    }
    // 6.
    Previstos.B_Desfazer = forma_faturamento == QLatin1String("P");
    // 7.
    Previstos.Manuais = ComoNumero(BuscaConfiguracao(QStringLiteral("faturamento_manual"))) == 1;
    // Reverses the hiding done in CriaComponentes when faturamento_manual is 1. Buttons and menu
    // items change together, since gemeo refuses these three items while their button is hidden.
    for (TSpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->SetVisible(Previstos.Manuais);
    for (TMenuItem* m : {Adiciona1, Modifica1, Exclui2}) m->SetVisible(Previstos.Manuais);
    // 8. Totals.
    Label3->SetCaption(QString());
    Label4->SetCaption(QString());
    // The base has already opened the list; this call opens it again and also loads Q_Total, which
    // the Valor Total label needs. Q_Parametros is open by now, so the row handler sees the seal
    // setting this time.
    Ativa_Query(romaneio);
    // An empty list has no row to read LINHA from, so "0" is written directly.
    Label3->SetCaption(Q_Nota_Fiscal->IsEmpty() ? QStringLiteral("0") : Texto(Q_Nota_Fiscal, "LINHA"));
    // The mask forces two decimals and at least one integer digit: a total of 0 shows as 0.00 and
    // 1234.5 as 1,234.50, with the separators of the locale.
    Label4->SetCaption(FormatFloat(QStringLiteral("###,###,##0.00"), Numero(Q_Total, "VALOR_TOTAL")));
    Q_Nota_Fiscal->First();
    // 9. Volumes for "OUTR" companies (hidden until their action).
    const double empresaNota = Q_Nota_Fiscal->IsEmpty() ? 0 : Numero(Q_Nota_Fiscal, "CODIGO_EMPRESA");
    const QString ramo = RamoAtividadeEmpresa(empresaNota);
    Previstos.b_volumes = ramo == QLatin1String("OUTR");
    b_volumes->SetWidth(Previstos.b_volumes ? 102 : 1);
    // 10. Freight bills.
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    Q_Romaneio->Open();
    Q_VerificaFreteCTRC->Close();
    Q_VerificaFreteCTRC->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    Q_VerificaFreteCTRC->Open();
    // Two independent reasons plan the freight button: the EXPORTACAO_FRETE setting equal to 1, or
    // at least one row in Q_Romaneio for this romaneio.
    Previstos.b_Exportacao_Frete =
        ComoNumero(BuscaConfiguracao(QStringLiteral("EXPORTACAO_FRETE"))) == 1 || !Q_Romaneio->IsEmpty();
    if (Previstos.b_Exportacao_Frete) {
        b_Exportacao_Frete->SetWidth(75);
        // The caption reads "CTRC" while Q_VerificaFreteCTRC has no rows and "Gerar CTRC" once it
        // has some. Q_Nota_FiscalAfterScroll repeats this test, so both must change together.
        b_Exportacao_Frete->SetCaption(Q_VerificaFreteCTRC->IsEmpty() ? QStringLiteral("CTRC")
                                                                      : QStringLiteral("Gerar CTRC"));
    } else {
        b_Exportacao_Frete->SetWidth(1);
    }
    // 11.
    for (TQuery* q : {Q_VerificaMarchant, Q_VerificaDistribuicao}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
    }
    const bool frig = ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
    const bool nfeComEmissorWeb = utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1;
    // Besides the columns, this branching picks sql_impressao_duplicata. Companies outside FRIG
    // and SOAP take Q_Impressao_Duplicata; the others take Q_Duplicata_Marchant when the romaneio
    // has distribution, and otherwise Q_Impressao_Duplicata_MetodoC or Q_DuplicataSemTitulo.
    if (!frig) {
        // 12.
        Previstos.SpeedButton1 = false;
        DBGrid1->Columns()->Items(4)->SetWidth(225);
        DBGrid1->Columns()->Items(5)->SetWidth(0);
        sql_impressao_duplicata = Q_Impressao_Duplicata->SQL().Text();
    } else {
        // 13.
        if (F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
        DBGrid1->Columns()->Items(4)->SetWidth(0);
        // For FRIG and SOAP the trade name replaces Razão Social. It gets 192 when the seal column
        // is shown and 225 when it is not.
        DBGrid1->Columns()->Items(5)->SetWidth(selo ? 192 : 225);
        if (!RomaneioComDistribuicao()) {
            sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC->SQL().Text();
            // The romaneio number is taken from the invoice row here, so there must be a row. With
            // an empty list the MetodoC text chosen above stays.
            if (!Q_Nota_Fiscal->IsEmpty()) {
                Q_VerificaMarchant->Close();
                Q_VerificaMarchant->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                    .SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
                Q_VerificaMarchant->Open();
                // A count above 0 replaces the MetodoC text just assigned; 0 keeps it.
                if (Numero(Q_VerificaMarchant, "QUANTIDADE") > 0)
                    sql_impressao_duplicata = Q_DuplicataSemTitulo->SQL().Text();
            }
        } else {
            sql_impressao_duplicata = Q_Duplicata_Marchant->SQL().Text();
            Q_Distribuido->Close();
            Q_Distribuido->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
            Q_Distribuido->Open();
            // While nothing has been distributed, ALTERAR_NOTA_SAIDA of the current row decides
            // adding and deleting, and can enable b_Adiciona again after the distribuido test
            // above. Once something is distributed, deleting is enabled if F_Gera_Nota_Saida
            // exists. Q_Distribuido stays open because the row handler reads it later.
            if (Numero(Q_Distribuido, "QUANTIDADE") <= 0) {
                const bool pode = Numero(Q_Nota_Fiscal, "ALTERAR_NOTA_SAIDA") == 1;
                b_Adiciona->SetEnabled(pode);
                b_excluir->SetEnabled(pode);
            } else if (F_Gera_Nota_Saida) {
                b_excluir->SetEnabled(true);
            }
        }
    }
    // Needs a FRIG or SOAP company, controla_formulario equal to 1, and the three NF-e values not
    // all equal to 1. For example, with utiliza_nfe 1, tipo_ambiente 2 and tipo_emissor 1 the
    // exclusion does not apply, so the button is planned.
    Previstos.SpeedButton1 = frig && controla_formulario == 1 && !nfeComEmissorWeb;
    // 14.
    CalculaPeso();
    // 15.
    {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql::Funcionario));
        q->Open();
        // Kept in a member because Q_Nota_FiscalAfterScroll consults it again for each printed
        // invoice.
        Permite_Cancelar = Numero(q.get(), "CANCELAR_PEDIDO") == 1;
    }
    // Set again here because the row handler already ran for this row before Permite_Cancelar was
    // loaded.
    b_Cancelar->SetEnabled(Texto(Q_Nota_Fiscal, "SITUACAO") == QLatin1String("I") && Permite_Cancelar);
    // 16. Delivery order and prescriptions of "AGRI" companies.
    Previstos.b_ordem_entrega = ramo == QLatin1String("AGRI");
    Previstos.b_receituario = ramo == QLatin1String("AGRI") &&
                              Texto(Q_Nota_Fiscal, "SITUACAO") == QLatin1String("I") &&
                              Texto(Q_Nota_Fiscal, "OPERACAO_PEDIDO") != QLatin1String("R");
    // With the manual buttons visible, b_excluir ends at 85 + 25 = 110, so 120 places this button
    // below it. With them hidden it moves up to 31, the place of b_Adiciona.
    b_receituario->SetTop(Previstos.Manuais ? 120 : 31);
    // Comes last, when the flags in Previstos have received their values.
    MostraAcoes();
}

// Sets the display format on each opening of the list, including the reopening in Ativa_Query. A
// field that is not numeric fails the cast and is left as it is. The format groups thousands and
// keeps two decimals, so 1234.5 shows as 1,234.50.
void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen(TDataSet*) {
    for (const char* campo : {"valor_total", "frete", "quantidade_volumes", "peso_bruto", "peso_liquido",
                              "total_produtos"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Nota_Fiscal->FieldByName(QString::fromLatin1(campo))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
}

// Recomputes the buttons for the invoice under the cursor. Later steps deliberately overrule
// earlier ones: b_Adiciona first follows ALTERAR_NOTA_SAIDA, may then be switched off by
// distribuido, and may be switched on again for a Gerada invoice. Reordering the steps changes the
// result. Desfazer is enabled just on the row whose NOTA_SAIDA equals MAIOR_NOTA, and not in
// situation "I".
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(TDataSet*) {
    // F_Faturamento is dereferenced further down, both directly and through
    // RomaneioComDistribuicao, so the handler leaves early when it is gone.
    if (!Q_Nota_Fiscal->Active() || !F_Faturamento) return;
    const QString situacao = Texto(Q_Nota_Fiscal, "SITUACAO");
    const QString descricao = Texto(Q_Nota_Fiscal, "DESCRICAO_SITUACAO");
    const bool alterar = Numero(Q_Nota_Fiscal, "ALTERAR_NOTA_SAIDA") == 1;
    // The first opening of the list happens before FormShow opens Q_Parametros; until then seals
    // count as not in use and the grid stays read-only.
    const bool selo = Q_Parametros->Active() && Numero(Q_Parametros, "UTILIZA_SELO_FISCAL") == 1;
    // 1.
    SpeedButton2->SetEnabled(situacao == QLatin1String("G"));
    // 2.
    DBGrid1->SetReadOnly(!(selo && situacao != QLatin1String("I")));
    // The grid is editable when seals are in use and the situation is not "I". The mask is applied
    // again here, so it also holds after the list has been closed and reopened.
    if (!DBGrid1->ReadOnly())
        Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO"))->SetEditMask(QStringLiteral("0000000 0"));
    // 3.
    B_Desfazer->SetEnabled(situacao != QLatin1String("I") && !Q_Nota_Fiscal->IsEmpty() &&
                           Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() ==
                               Q_Nota_Fiscal->FieldByName(QStringLiteral("MAIOR_NOTA"))->AsString());
    // 4.
    if (Previstos.b_Exportacao_Frete && Q_VerificaFreteCTRC->Active()) {
        b_Exportacao_Frete->SetCaption(Q_VerificaFreteCTRC->IsEmpty() ? QStringLiteral("CTRC")
                                                                      : QStringLiteral("Gerar CTRC"));
        // Only the first letter is tested: a situation code beginning with C or R blocks the
        // freight button, whatever follows.
        b_Exportacao_Frete->SetEnabled(!situacao.startsWith(QLatin1Char('C')) && !situacao.startsWith(QLatin1Char('R')));
    }
    // 5.
    b_Adiciona->SetEnabled(alterar);
    // 6.
    const bool frig = EmpresaFrigorifico();
    if (frig) {
        SpeedButton1->SetEnabled(situacao == QLatin1String("I"));
        // Distribution takes precedence over ALTERAR_NOTA_SAIDA, which set this button a few lines
        // above.
        if (F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
    }
    // 7. - 9.
    if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada")) {
        // A cancelled or denied invoice can be neither cancelled, modified, deleted nor printed,
        // so the whole group goes off together.
        for (TSpeedButton* b : {b_Cancelar, b_modifica, b_excluir, b_imprime_nota}) b->SetEnabled(false);
        NotaFiscal1->SetEnabled(false);
    } else if (descricao == QLatin1String("Impressa")) {
        b_modifica->SetEnabled(false);
        b_excluir->SetEnabled(false);
        b_Cancelar->SetEnabled(Permite_Cancelar);
        NotaFiscal1->SetEnabled(true);
        // An invoice already printed can be printed again from the toolbar when
        // controla_formulario is 0, which is also the value used when the setting is null.
        b_imprime_nota->SetEnabled(controla_formulario == 0);
    } else if (descricao == QLatin1String("Gerada")) {
        b_imprime_nota->SetEnabled(true);
        // Cancelling belongs to printed invoices; one that is just generated can be modified or
        // deleted instead, if ALTERAR_NOTA_SAIDA allows it.
        b_Cancelar->SetEnabled(false);
        if (alterar) {
            b_modifica->SetEnabled(true);
            // Reopened for the order of the current row. A single row in the result is enough to
            // forbid deletion. This costs one query for each such invoice the cursor passes.
            Q_VerificaBExcluir->Close();
            Q_VerificaBExcluir->ParamByName(QStringLiteral("sequencial_pedido"))
                .SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
            Q_VerificaBExcluir->Open();
            b_excluir->SetEnabled(Q_VerificaBExcluir->IsEmpty());
            // Q_Distribuido is opened by FormShow only for a FRIG or SOAP company with
            // distribution, hence the Active test before its count is read.
            if (RomaneioComDistribuicao() && Q_Distribuido->Active() && Numero(Q_Distribuido, "QUANTIDADE") <= 0)
                b_Adiciona->SetEnabled(true);
        } else {
            b_modifica->SetEnabled(false);
            b_excluir->SetEnabled(false);
        }
    }
    // 10.
    if (!frig) b_imprime_duplicata->SetEnabled(Texto(Q_Nota_Fiscal, "DUPLICATA") == QLatin1String("Sim"));
    // 11.
    if (Q_Nota_Fiscal->IsEmpty()) b_imprime_nota->SetEnabled(false);
    // 12.
    const QString ramo = RamoAtividadeEmpresa(Q_Nota_Fiscal->IsEmpty() ? 0 : Numero(Q_Nota_Fiscal, "CODIGO_EMPRESA"));
    // Shown for AGRI companies when the situation does not begin with C or R and OPERACAO_PEDIDO
    // is not "R". Otherwise the flag is cleared, so a value left by the previous row does not
    // carry over.
    if (ramo != QLatin1String("AGRI"))
        Previstos.b_receituario = false;
    else if (situacao.startsWith(QLatin1Char('C')) || situacao.startsWith(QLatin1Char('R')))
        Previstos.b_receituario = false;
    else
        Previstos.b_receituario = Texto(Q_Nota_Fiscal, "OPERACAO_PEDIDO") != QLatin1String("R");
    b_receituario->SetVisible(Previstos.b_receituario);
}

// Runs for each painted cell. While the grid paints, the dataset stands on the row being drawn, so
// Texto returns that row's situation rather than the user's current one.
void TF_Nota_Faturada::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State) {
    // A row counts as selected when its cell has the selection and the grid has the focus, or when
    // it is marked in the multi-selection. White text then replaces the situation colour to stay
    // readable on the highlight.
    const bool selecionada = (State.Contains(gdSelected) && DBGrid1->Focused()) ||
                             DBGrid1->SelectedRows()->CurrentRowSelected();
    if (selecionada) {
        DBGrid1->Canvas()->Font()->SetColor(clWhite);
    } else {
        const QString d = Texto(Q_Nota_Fiscal, "DESCRICAO_SITUACAO");
        if (d == QLatin1String("Cancelada")) DBGrid1->Canvas()->Font()->SetColor(clGray);
        else if (d == QLatin1String("Denegada")) DBGrid1->Canvas()->Font()->SetColor(kCorDenegada);
        else if (d == QLatin1String("Impressa")) DBGrid1->Canvas()->Font()->SetColor(clBlack);
        else if (d == QLatin1String("Gerada")) DBGrid1->Canvas()->Font()->SetColor(clGreen);
    }
    // Must follow the font changes, because it draws with whatever font the canvas holds at that
    // moment.
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Nota_Faturada::DBGrid1DblClick(TObject*) {
    // Applies the same test as the Modifica1 menu item, so a double-click has no effect while
    // modifying is unavailable or hidden.
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
}

// The grid can mark only its current row, so the loop has to walk the whole dataset. It finishes
// on the first invoice, not on the one the user was on.
void TF_Nota_Faturada::b_SelecionarClick(TObject*) {
    // Stops the grid from repainting at each step. The row handler still runs for each Next,
    // including its query for generated invoices.
    Q_Nota_Fiscal->DisableControls();
    try {
        Q_Nota_Fiscal->First();
        while (!Q_Nota_Fiscal->Eof()) {
            DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
            Q_Nota_Fiscal->Next();
        }
        Q_Nota_Fiscal->First();
    } catch (...) {
        // The disable count has to be balanced on this path as well, or the grid would stay frozen
        // after an exception.
        Q_Nota_Fiscal->EnableControls();
        throw;
    }
    Q_Nota_Fiscal->EnableControls();
}

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
    // Remembers the current invoice before the query is closed, since the field cannot be read
    // afterwards. The key stays null when the list was closed or empty.
    const Variant chave = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                              ? Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value()
                              : Variant();
    Q_Nota_Fiscal->Close();
    Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).SetAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal->Open();
    // Puts the cursor back on the same invoice after the refresh. If that invoice is no longer in
    // the list, the search finds nothing and the cursor stays where opening left it.
    if (!VarIsNull(chave)) Q_Nota_Fiscal->Locate(QStringLiteral("sequencial_nota_saida"), chave);
    // Reloaded with the same romaneio, so the total matches the list just opened.
    Q_Total->Close();
    Q_Total->ParamByName(QStringLiteral("romaneio")).SetAsFloat(Sequencial_Romaneio);
    Q_Total->Open();
}

void TF_Nota_Faturada::CalculaPeso() {
    // The query is closed first so that the new parameter takes effect on opening. The romaneio is
    // the one selected in F_Faturamento, and the footer text updates through its data source.
    Q_Peso_Romaneio->Close();
    Q_Peso_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio"))
        .SetValue(Romaneio().FieldByName(QStringLiteral("sequencial_romaneio"))->Value());
    Q_Peso_Romaneio->Open();
}

// ===================================================================== text routines

QString TF_Nota_Faturada::RetRec(const QString& Rec, int QUANT) const {
    // Right-aligns with blanks: "12" in width 5 becomes three blanks followed by 12. Text longer
    // than the width is returned whole, not cut, so it can push later columns along.
    return QString(std::max<qsizetype>(0, QUANT - Rec.size()), QLatin1Char(' ')) + Rec;
}

QString TF_Nota_Faturada::RetZero(const QString& zeros, int quant) const {
    // Pads with zeros on the left: "42" in width 6 gives "000042". As in RetRec, longer text is
    // not shortened.
    return QString(std::max<qsizetype>(0, quant - zeros.size()), QLatin1Char('0')) + zeros;
}

QString TF_Nota_Faturada::RetSpace(const QString& Space, int quant) const {
    // Needed because QString::left returns the whole string for a negative length instead of an
    // empty one.
    if (quant <= 0) return QString();
    // Unlike the two routines above, this one always returns exactly quant characters: "AB" in
    // width 4 gains two blanks, and "ABCDE" in width 3 is cut to "ABC".
    return (Space + QString(std::max<qsizetype>(0, quant - Space.size()), QLatin1Char(' '))).left(quant);
}

void TF_Nota_Faturada::pula_linha() {
    // The member num sets how many blank lines go to F; with 0 or less nothing is written. F has
    // to be open for writing by then.
    for (int i = 0; i < num; ++i) F.Writeln();
}

} // namespace kaldo
