// The load-list detail screen's freight closing: who may calculate, close,
// reopen and alter the freight and when, the carrier's price table and the
// amounts of its setup, the automatic calculation and the per-order grids.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/freight/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Grade.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::F;
using detalhe_romaneio::Formata;
using detalhe_romaneio::Consulta;
using detalhe_romaneio::Fonte;
namespace sql = detalhe_romaneio_sql;
namespace grade = detalhe_romaneio;

namespace {

// The caption is emptied after the panel has been named, because a VCL panel can take its name as
// its caption and would draw it.
TPanel* Painel(TForm* f, TWinControl* pai, const char* nome, TAlign align, TBounds r) {
    auto* p = Make<TPanel>(f, pai, QString::fromLatin1(nome), r);
    p->SetAlign(align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

// The form owns the label and frees it, while pai only displays it. The label gets no name here; a
// caller that needs one sets it on the returned pointer.
TLabel* Rotulo(TForm* f, TWinControl* pai, const QString& caption, int l, int t) {
    auto* r = new TLabel(f);
    r->SetParent(pai);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

// Binds by field name, so a misspelt campo is not caught by the compiler, and the text has nothing
// to show until the dataset behind ds is open.
TDBText* Texto(TForm* f, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    auto* t = Make<TDBText>(f, pai, QString::fromLatin1(nome), r);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

// Leaves a closed or browsing dataset untouched, so the caller need not know whether a grid row is
// being edited.
void PostaSeEditando(TDataSet* ds) {
    if (ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
}

// Abort unwinds the handler silently after the message; local objects are still destroyed on the
// way out, which b_AlterarFreteClick depends on for its cleanup.
[[noreturn]] void Recusa(TMsgDlgType tipo, const QString& texto) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// Shared by closing and altering, so both refusals read the same.
const QString kSemPermissao = QStringLiteral("Usuário sem permissão para alterar o frete !");

} // namespace

// ====================================================================== creation

void TF_Faturamento_Detalhe_Romaneio::CriaFechamentoFrete() {
    // The parameters of this query are filled by its BeforeOpen handler, so a plain Close and Open
    // is enough to refresh it. The handlers are attached here, before anything in this method
    // opens the query.
    Q_TabelaPreco = Consulta(this, "Q_TabelaPreco", sql::TabelaPreco);
    Q_TabelaPreco->BeforeOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_TabelaPrecoBeforeOpen);
    Q_TabelaPreco->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_TabelaPrecoAfterOpen);
    DS_TabelaPreco = Fonte(this, "DS_TabelaPreco", Q_TabelaPreco);
    Q_FretePedidoAutomatico = Consulta(this, "Q_FretePedidoAutomatico", sql::FretePedidoAutomatico);
    // Edited rows are held in a cache and written through UPD_FretePedidoAutomatico when AfterPost
    // runs. That object receives only a modify statement here, so the grid is set up to change
    // existing orders, not to insert or delete them.
    Q_FretePedidoAutomatico->SetCachedUpdates(true);
    UPD_FretePedidoAutomatico = new TUpdateSQL(this);
    UPD_FretePedidoAutomatico->SetName(QStringLiteral("UPD_FretePedidoAutomatico"));
    UPD_FretePedidoAutomatico->ModifySQL().SetText(QString::fromUtf8(sql::UpdFretePedidoAutomatico));
    Q_FretePedidoAutomatico->SetUpdateObject(UPD_FretePedidoAutomatico);
    Q_FretePedidoAutomatico->AfterOpen =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen);
    Q_FretePedidoAutomatico->AfterPost =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost);
    // Editing of the customer freight column depends on the current order, so it is decided again
    // on each move to another row.
    Q_FretePedidoAutomatico->AfterScroll =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll);
    DS_FretePedidoAutomatico = Fonte(this, "DS_FretePedidoAutomatico", Q_FretePedidoAutomatico);
    Q_ValoresTelaAutomatico = Consulta(this, "Q_ValoresTelaAutomatico", sql::ValoresTelaAutomatico);
    Q_ValoresTelaAutomatico->AfterOpen =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ValoresTelaAutomaticoAfterOpen);
    Q_VerificaTipoTabelaFrete = Consulta(this, "Q_VerificaTipoTabelaFrete", sql::VerificaTipoTabelaFrete);
    // Q_ValorFrete is not created here, and neither are Q_Pesagem, pFrete or the tab sheets used
    // below; they must already exist when this method runs.
    Q_ValorFrete->BeforeOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ValorFreteBeforeOpen);
    Q_ValorFrete->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ValorFreteAfterOpen);
    DS_ValorFrete = Fonte(this, "DS_ValorFrete", Q_ValorFrete);

    // The price-table box above the freight amounts.
    pTop = Painel(this, TBS_frete, "pTop", alTop, {0, 0, 1090, 119});
    pFrete->SetTop(10000);   // below the box: aligned panels stack by their top
    gbTabelaFrete = Make<TGroupBox>(this, pTop, QStringLiteral("gbTabelaFrete"), TBounds{4, 4, 760, 96});
    gbTabelaFrete->SetCaption(QStringLiteral(" Tabela de Preço Frete "));
    Rotulo(this, gbTabelaFrete, QStringLiteral("Tabela"), 10, 18);
    DBTextTabela = Texto(this, gbTabelaFrete, "DBTextTabela", DS_TabelaPreco, "DESCRICAO_TABELA", {90, 18, 300, 17});
    Rotulo(this, gbTabelaFrete, QStringLiteral("Frota"), 400, 18);
    DBTextFrota = Texto(this, gbTabelaFrete, "DBTextFrota", DS_TabelaPreco, "DESCRICAO_FROTA", {450, 18, 200, 17});
    Rotulo(this, gbTabelaFrete, QStringLiteral("Tipo Valor"), 10, 42);
    DBText26 = Texto(this, gbTabelaFrete, "DBText26", DS_TabelaPreco, "DESCRICAO_TIPO_VALOR", {90, 42, 120, 17});
    Rotulo(this, gbTabelaFrete, QStringLiteral("Valor"), 220, 42);
    DBT_descricao = Texto(this, gbTabelaFrete, "DBT_descricao", DS_TabelaPreco, "VALOR", {270, 42, 100, 17});
    // Sits at the same position as DBT_descricao, since it takes the place of the plain value when
    // the price is of type M. It starts hidden and ArranjaTabelaPreco shows it for that type
    // alone.
    L_PorKm = Rotulo(this, gbTabelaFrete, QString(), 270, 42);
    L_PorKm->SetName(QStringLiteral("L_PorKm"));
    L_PorKm->SetVisible(false);
    Rotulo(this, gbTabelaFrete, QStringLiteral("Capacidade Frota (Kg)"), 10, 66);
    Texto(this, gbTabelaFrete, "DBTextCapacidadeFrota", DS_TabelaPreco, "CAPACIDADE_KG", {150, 66, 100, 17});
    // Starts at 88 and is 72 high, so it needs 160 inside a box created only 96 high.
    // ArranjaTabelaPreco raises the box to 165 before showing it.
    pnBonusKm = Painel(this, gbTabelaFrete, "pnBonusKm", alNone, {6, 88, 740, 72});
    // Each row describes one caption with its bound text, and texto is the address of the member
    // that receives the control. The columns are 140 apart and the texts 130 wide, which leaves a
    // gap of 10; a fifth entry would start at 564.
    const struct {
        const char* rotulo;
        const char* campo;
        const char* nome;
        TDBText** texto;
        int l;
    } bonus[] = {{"Valor Fechado", "VALOR", "DBTextBonusValor", &DBTextBonusValor, 4},
                 {"Bônus KM", "BONUS_KM", "DBTextBonusKm", &DBTextBonusKm, 144},
                 {"Bônus Peso", "BONUS_PESO", "DBTextBonusPeso", &DBTextBonusPeso, 284},
                 {"Total", "VALOR_TOTAL_FRETE", "DBTextBonusTotal", &DBTextBonusTotal, 424}};
    for (const auto& b : bonus) {
        Rotulo(this, pnBonusKm, QString::fromUtf8(b.rotulo), b.l, 4);
        *b.texto = Texto(this, pnBonusKm, b.nome, DS_TabelaPreco, b.campo, {b.l, 22, 130, 17});
    }
    // Placed under the Bônus Peso column, whose left edge of 284 it shares; moving that column
    // means moving this text too.
    DBTextPesoAcima =
        Texto(this, pnBonusKm, "DBTextPesoAcima", DS_TabelaPreco, "LABEL_PESO_ACIMA", {284, 44, 300, 17});
    pnBonusKm->SetVisible(false);

    // Distance, weights and the stored freight total beside the amounts.
    Rotulo(this, pFrete, QStringLiteral("Distância (Km)"), 640, 4);
    DBTextDistancia = Texto(this, pFrete, "DBTextDistancia", DS_Distancia_km, "DISTANCIA_KM", {760, 4, 120, 17});
    Rotulo(this, pFrete, QStringLiteral("Peso Bruto"), 640, 26);
    DBTextPesoBruto = Texto(this, pFrete, "DBTextPesoBruto", DS_PesoBruto, "PESO_BRUTO", {760, 26, 120, 17});
    Rotulo(this, pFrete, QStringLiteral("Peso Líquido"), 640, 48);
    DBTextPesoLiquido = Texto(this, pFrete, "DBTextPesoLiquido", DS_PesoBruto, "PESO_LIQUIDO", {760, 48, 120, 17});
    Rotulo(this, pFrete, QStringLiteral("Total Frete"), 640, 70);
    DBTextValorFrete = Texto(this, pFrete, "DBTextValorFrete", DS_ValorFrete, "VALOR_FRETE", {760, 70, 120, 17});
    // The format is applied on each opening, so it does not matter how often the query is closed
    // and reopened.
    Q_Pesagem->AfterOpen = [this](TDataSet*) { Formata(Q_Pesagem, {"PESO_LIQUIDO"}, "#,###,###,##0.00"); };
    DS_Pesagem = Fonte(this, "DS_Pesagem", Q_Pesagem);
    Rotulo(this, pFrete, QStringLiteral("Pesagem"), 640, 92);
    DBTextPesagem = Texto(this, pFrete, "DBTextPesagem", DS_Pesagem, "PESO_LIQUIDO", {760, 92, 120, 17});

    // The top of 461 fits the small price box; ArranjaTabelaPreco moves the row to 517 when the
    // box grows, and back again. A new position has to be changed there as well.
    PNL_botao = Painel(this, TBS_frete, "PNL_botao", alNone, {0, 461, 300, 34});
    b_AlterarFrete = Make<TSpeedButton>(this, PNL_botao, QStringLiteral("b_AlterarFrete"), TBounds{8, 4, 90, 26});
    b_AlterarFrete->SetCaption(QStringLiteral("&Alterar"));
    b_AlterarFrete->SetVisible(false);
    b_AlterarFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick);

    b_CalcularFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick);
    b_FecharFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick);
    pgc_dados_gerais->OnChange = Method(this, &TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange);
    // The capacity text here comes from the price table and is the one shown while no vehicle is
    // chosen; see the end of ArranjaTabelaPreco.
    DBT_CapacidadeKg->SetDataSource(DS_TabelaPreco);
    DBT_CapacidadeKg->SetDataField(QStringLiteral("CAPACIDADE_KG"));

    // The automatic per-order grid (named apart from the warehouse's orders).
    cxGridFreteAutomatico = new TcxGrid(this);
    cxGridFreteAutomatico->SetName(QStringLiteral("cxGridFreteAutomatico"));
    cxGridFreteAutomatico->SetParent(TabFreteAutomatico);
    cxGridFreteAutomatico->SetAlign(alClient);
    auto* v = cxGridFreteAutomatico->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridFreteAutomaticoDBTableView1"));
    cxGridFreteAutomaticoDBTableView1 = v;
    v->DataController()->SetDataSource(DS_FretePedidoAutomatico);
    // The grid tells its rows apart by this key, so the query must return each order once.
    v->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_PEDIDO"));
    v->OptionsView()->SetGroupByBox(false);
    colAutoPedido = grade::ColunaGrade(v, "colAutoPedido", "NUMERO_PEDIDO", QStringLiteral("Pedido"), 70, false);
    colAutoCategoria =
        grade::ColunaGrade(v, "colAutoCategoria", "DESCRICAO_CATEGORIA", QStringLiteral("Categoria"), 110, false);
    colAutoCliente = grade::ColunaGrade(v, "colAutoCliente", "CLIENTE", QStringLiteral("Cliente"), 220, false);
    colAutoCidade = grade::ColunaGrade(v, "colAutoCidade", "CIDADE_CLIENTE", QStringLiteral("Cidade"), 120, false);
    colAutoUF = grade::ColunaGrade(v, "colAutoUF", "UF_CLIENTE", QStringLiteral("UF"), 40, false);
    colAutoPesoBruto = grade::ColunaGrade(v, "colAutoPesoBruto", "PESO_BRUTO", QStringLiteral("Peso Bruto"), 90, false);
    // This column and the Rateio Frete one are created with the last argument true, and they are
    // the two whose editing HabilitaBotoesFrete switches.
    colAutoFreteReceber = grade::ColunaGrade(v, "colAutoFreteReceber", "VALOR_FRETE",
                                             QStringLiteral("Frete à Receber Cliente"), 125, true);
    colAutoFretePagar = grade::ColunaGrade(v, "colAutoFretePagar", "VALOR_FRETE_PAGAR",
                                           QStringLiteral("Frete à Pagar Transp."), 120, false);
    TcxGridDBColumn* rateio =
        grade::ColunaGrade(v, "colAutoRateioFrete", "RATEIO_FRETE", QStringLiteral("Rateio Frete"), 80, true);
    grade::ColunaMarcacao(rateio);
    colAutoRateioFrete = rateio;
}

// ====================================================================== helpers

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const {
    // Closed parameters count as no automatic calculation; testing Active first also keeps the
    // field from being read on a closed dataset.
    return Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO"))->AsInteger() == 1;
}

// Asks the database about the given login instead of using the loaded Q_Funcionario, so it can
// judge a user other than the one at the screen. An unknown login, a null right or any value but 1
// means no.
bool TF_Faturamento_Detalhe_Romaneio::PermiteFechamentoFrete(const QString& usuario) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::PermissaoFreteLogin));
    q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
    q.Open();
    TField* f = q.IsEmpty() ? nullptr : F(&q, "PERMITE_FECHAMENTO_FRETE_VENDA");
    return f && !f->IsNull() && f->AsInteger() == 1;
}

// A new parameter value takes effect only on the next opening, hence the close first. Reopening
// also runs the AfterOpen handler, which may put the load list into edit and change its
// VALOR_FRETE.
void TF_Faturamento_Detalhe_Romaneio::ReabreFretePedidoAutomatico() {
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_FretePedidoAutomatico->Open();
}

// The distance must be reopened first, because Q_TabelaPrecoBeforeOpen passes the current
// DISTANCIA_KM on to the price table. In the reverse order the price would be looked up with the
// previous distance.
void TF_Faturamento_Detalhe_Romaneio::ReabreTabelaPreco() {
    Q_Distancia_km->Close();
    Q_Distancia_km->Open();
    Q_TabelaPreco->Close();
    Q_TabelaPreco->Open();
}

// Arranges the box for the TIPO_VALOR of the open price table; a closed or empty table gives an
// empty type and the small layout. Call it after the table has been reopened. entrandoAba tells
// the first arrangement on a tab change, which keeps the plain value and type hidden, from a
// refresh by HabilitaBotoesFrete, which shows them for ordinary types.
void TF_Faturamento_Detalhe_Romaneio::ArranjaTabelaPreco(bool entrandoAba) {
    const bool temTabela = Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty();
    const QString tipo = temTabela ? F(Q_TabelaPreco, "TIPO_VALOR")->AsString() : QString();
    if (tipo != QLatin1String("M")) {
        DBT_descricao->SetVisible(!entrandoAba);
        if (entrandoAba) DBText26->SetVisible(false);
        L_PorKm->SetVisible(false);
    } else {
        DBT_descricao->SetVisible(false);
        L_PorKm->SetVisible(true);
        const QString fator = F(Q_TabelaPreco, "FATOR")->AsString();
        const QString tipoFaixa = F(Q_TabelaPreco, "TIPO")->AsString();
        // The caption is put together from FATOR and the kind of range: a factor of 2 with TIPO C
        // reads "- Fator:2 Capacidade Frota", and with TIPO R it speaks of the real gross weight
        // instead.
        if (tipoFaixa == QLatin1String("R"))
            L_PorKm->SetCaption(QStringLiteral("- Fator:") + fator + QStringLiteral(" Peso Real(Bruto) qdo acima da capacidade"));
        else if (tipoFaixa == QLatin1String("C"))
            L_PorKm->SetCaption(QStringLiteral("- Fator:") + fator + QStringLiteral(" Capacidade Frota"));
    }
    // Both branches set the same heights and positions, so switching from a type FB table to
    // another one restores the small box. Changing a number in one branch usually calls for a
    // matching change in the other.
    if (tipo != QLatin1String("FB")) {
        pnBonusKm->SetVisible(false);
        pTop->SetHeight(119);
        gbTabelaFrete->SetHeight(96);
        PNL_botao->SetTop(461);
        if (!entrandoAba) {
            DBT_descricao->SetVisible(true);
            DBText26->SetVisible(true);
        }
    } else {
        pTop->SetHeight(177);
        gbTabelaFrete->SetHeight(165);
        pnBonusKm->SetVisible(true);
        PNL_botao->SetTop(517);
        DBT_descricao->SetVisible(false);
        DBText26->SetVisible(false);
    }
    // A null code reads as 0 and counts as no vehicle. Exactly one of the two capacity texts is
    // visible: the price table's without a vehicle, DBT_CapacidadeCarga with one.
    const bool semVeiculo = Campo("CODIGO_VEICULO")->AsFloat() <= 0;
    DBT_CapacidadeKg->SetVisible(semVeiculo);
    DBT_CapacidadeCarga->SetVisible(!semVeiculo);
}

// ====================================================================== buttons' state

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
    // Sets the buttons from four things: whether the freight is automatic, the modality chosen on
    // the screen, the user's right and the closing date. It has to be called again after any of
    // them changes, as b_FecharFreteClick does after saving. F_Faturamento->frete must be up to
    // date beforehand, since it decides whether the grid columns are touched.
    const bool automatico = FreteAutomatico();
    const Variant chave = dblkModalidadeFrete->KeyValue();
    // Modality 0 is a real choice, so an empty lookup is mapped to -1 to keep it from being taken
    // for 0.
    const int modalidade = VarIsNull(chave) ? -1 : static_cast<int>(chave.toDouble());
    // Taken from the employee row already loaded, which is enough for showing buttons; closing
    // itself asks the database through PermiteFechamentoFrete.
    const bool direito = Q_Funcionario->Active() && !Q_Funcionario->IsEmpty() &&
                         F(Q_Funcionario, "PERMITE_FECHAMENTO_FRETE_VENDA")->AsInteger() == 1;
    const bool aberto = Campo("DATA_FECHAMENTO_FRETE")->IsNull();
    const bool colunas = F_Faturamento->frete && automatico;
    // Outside automatic freight, or when the load list needs no freight closing, both columns keep
    // whatever editing state they had.
    auto colunasFrete = [&](bool edita) {
        if (!colunas) return;
        colAutoFreteReceber->Options()->SetEditing(edita);
        colAutoRateioFrete->Options()->SetEditing(edita);
    };

    if (automatico) {
        // With automatic freight, a modality other than 0 offers neither calculation nor closing
        // here, whatever the user's right.
        if (modalidade != 0) {
            b_CalcularFrete->SetEnabled(false);
            b_FecharFrete->SetEnabled(false);
            b_FecharFrete->SetCaption(QStringLiteral("Fechar Frete"));
            b_AlterarFrete->SetEnabled(false);
            TBS_frete->SetEnabled(false);
            Panel1->SetEnabled(true);
            colunasFrete(true);
        } else if (direito && aberto) {
            // Right granted and freight still open: everything is available.
            b_CalcularFrete->SetEnabled(true);
            b_FecharFrete->SetEnabled(true);
            b_FecharFrete->SetCaption(QStringLiteral("Fechar Frete"));
            b_FecharFrete->SetVisible(true);
            b_AlterarFrete->SetEnabled(true);
            TBS_frete->SetEnabled(true);
            // The data is reloaded before the layout, because ArranjaTabelaPreco reads the type
            // from the opened table.
            ReabreTabelaPreco();
            ArranjaTabelaPreco(false);
            Panel1->SetEnabled(true);
            colunasFrete(true);
        } else if (direito) {
            // Right granted but freight closed: reopening is the one action left, and the amounts
            // and shared-freight columns are locked until then.
            b_CalcularFrete->SetEnabled(false);
            b_FecharFrete->SetCaption(QStringLiteral("Reabrir Frete"));
            b_FecharFrete->SetEnabled(true);
            b_FecharFrete->SetVisible(true);
            b_AlterarFrete->SetEnabled(false);
            TBS_frete->SetEnabled(false);
            Panel1->SetEnabled(false);
            colunasFrete(false);
        } else {
            // Without the right the caption returns to "Fechar Frete" even for a closed freight,
            // so the disabled button does not offer a reopening.
            b_CalcularFrete->SetEnabled(false);
            b_FecharFrete->SetCaption(QStringLiteral("Fechar Frete"));
            b_FecharFrete->SetEnabled(false);
            b_AlterarFrete->SetEnabled(false);
            TBS_frete->SetEnabled(false);
            Panel1->SetEnabled(false);
            colunasFrete(true);
        }
        // 5: a single order may stop sharing the freight.
        const int codigo = static_cast<int>(Campo("CODIGO_MODALIDADE_FRETE")->AsInteger());
        // Comes after the branches on purpose, as it can switch back on the column that a closed
        // freight has just locked. The null test is separate because a null modality reads as 0
        // and would otherwise pass for modality 0. This reads the stored field, while the branches
        // above use the lookup.
        if (colunas && !Campo("CODIGO_MODALIDADE_FRETE")->IsNull() && (codigo == 0 || codigo == 3) &&
            Q_FretePedidoAutomatico->Active() && Q_FretePedidoAutomatico->RecordCount() == 1)
            colAutoRateioFrete->Options()->SetEditing(true);
    } else if (modalidade == 0) {
        // Without automatic calculation only the closing button is managed, and only for modality
        // 0; for other modalities it stays as it was.
        if (direito) {
            b_FecharFrete->SetEnabled(true);
            b_FecharFrete->SetVisible(true);
            b_FecharFrete->SetCaption(aberto ? QStringLiteral("Fechar Frete") : QStringLiteral("Reabrir Frete"));
        } else {
            b_FecharFrete->SetCaption(QStringLiteral("Fechar Frete"));
            b_FecharFrete->SetEnabled(false);
        }
    }
    // Copied last, so that it holds the outcome of whichever branch ran.
    fecharFreteLiberado_ = b_FecharFrete->Enabled();
}

// ====================================================================== the carrier setup's amounts

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
    // Cleared before the first possible return, so that leaving early for any reason denies all
    // four changes instead of keeping the permissions of the previous setup.
    vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
    // The load list must be in edit because its fields are written further down; in any other
    // state the method leaves them alone.
    if (!Q_Parametros->Active() || !Q_FretePedidoAutomatico->Active() || Romaneio()->State() != dsEdit ||
        !FreteAutomatico())
        return;
    // 2
    TQuery* v = Q_ValoresTelaAutomatico;
    v->Close();
    // Passing Value instead of AsFloat keeps an empty field null in the query, where AsFloat would
    // turn it into 0.
    v->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(Campo("SEQUENCIAL_TRANSPORTADORA")->Value());
    v->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo("CODIGO_EMPRESA")->Value());
    v->ParamByName(QStringLiteral("ID_SETOR_ENTREGA")).SetValue(Campo("ID_SETOR_ENTREGA")->Value());
    v->ParamByName(QStringLiteral("CODIGO_VEICULO")).SetValue(Campo("CODIGO_VEICULO")->Value());
    v->ParamByName(QStringLiteral("QUANTIDADE_PEDIDO"))
        .SetAsFloat(Q_FretePedidoAutomatico->IsEmpty() ? 0 : F(Q_FretePedidoAutomatico, "QUANTIDADE_PEDIDO")->AsFloat());
    v->ParamByName(QStringLiteral("PAGAR_ENTREGA")).SetAsFloat(DBCheckPagarEntrega->Checked() ? 1 : 0);
    v->Open();
    // No matching setup: the permissions stay denied and the amounts on the screen are kept.
    if (v->IsEmpty()) return;
    // 3
    auto um = [v](const char* nome) { return F(v, nome)->AsInteger() == 1; };
    // Both conditions are needed: an expense the setup does not use cannot be altered, even if its
    // permission is 1.
    vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
    vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
    vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
    vPermiteAlterarDespAdic = um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
    // Price types without a label text of their own keep the plain caption.
    const QString rotulo = F(v, "LABEL_FRETE")->AsString();
    LbValorFrete->SetCaption(rotulo.isEmpty() ? QStringLiteral("Valor Frete") : rotulo);
    // 4: a closed or justified freight keeps its amounts.
    if (!Campo("DATA_FECHAMENTO_FRETE")->IsNull() || !Campo("JUSTIFICATIVA_ALTERACAO_FRETE")->IsNull()) return;
    // From here on the setup's amounts replace those in the load list on every call while the
    // freight is open and has no justification. The table price goes to VALOR_FRETE_TABELA;
    // VALOR_FRETE is filled elsewhere, by Q_FretePedidoAutomaticoAfterOpen.
    Campo("VALOR_FRETE_TABELA")->SetValue(F(v, "VALOR_FRETE")->Value());
    Campo("VALOR_PEDAGIO")->SetValue(F(v, "VALOR_PEDAGIO")->Value());
    Campo("VALOR_SEGURO")->SetValue(F(v, "VALOR_SEGURO")->Value());
    Campo("DESPESA_ADICIONAL_FRETE")->SetValue(F(v, "VALOR_DESPESAS_ADICIONAIS")->Value());
    // Weights already loaded are used as they are; the query is opened only when nothing has
    // opened it yet.
    if (!Q_PesoBruto->Active()) {
        Q_PesoBruto->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        Q_PesoBruto->Open();
    }
    const double capacidade = Campo("CAPACIDADE_CARGA")->AsFloat();
    const double pesoBruto = Q_PesoBruto->IsEmpty() ? 0 : F(Q_PesoBruto, "PESO_BRUTO")->AsFloat();
    // The unloading is charged on the larger of capacity and weight unless
    // the setup says to ignore the capacity.
    const double peso =
        capacidade >= pesoBruto && F(v, "DESCONSIDERAR_CAPACIDADE")->AsInteger() != 1 ? capacidade : pesoBruto;
    // The rate is per tonne and the weight in kilograms, hence the division by 1000. At 30 per
    // tonne, with a capacity of 14000 and a gross weight of 9000, the charge is 420; if the setup
    // ignores the capacity it is 270.
    Campo("VALOR_DESCARGA")->SetAsFloat(F(v, "VALOR_DESCARGA_TONELADA")->AsFloat() / 1000 * peso);
}

// ====================================================================== entering the freight tab

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
    // TabVisible tells whether the freight tab is offered, not whether it was the one chosen, so
    // the refresh runs on a change to any page as long as that tab exists for the user.
    if (!TBS_frete->TabVisible()) return;
    // Pending changes are stored first because the queries below receive the load list's number
    // and read the database; the load list then returns to edit so the user can go on typing.
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    Q_PesoBruto->Close();
    Q_PesoBruto->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_PesoBruto->Open();
    ReabreTabelaPreco();
    ArranjaTabelaPreco(true);
}

// ====================================================================== the three buttons

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja calcular o frete ?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) !=
        mrYes)
        return;
    // The calculation is given only the load list's number, so whatever it reads of the load list
    // has to be stored beforehand. The saving happens before the checks below, and a refusal
    // therefore does not undo it.
    if (Romaneio()->State() == dsEdit) {
        Grava();
        EditaRomaneio();
    }
    // Read afresh on each click, since the carrier or table may have changed since the last one.
    Q_VerificaTipoTabelaFrete->Close();
    Q_VerificaTipoTabelaFrete->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_VerificaTipoTabelaFrete->Open();
    if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
        F(Q_VerificaTipoTabelaFrete, "TIPO_VALOR")->AsString() == QLatin1String("K"))
        Recusa(mtError, QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser "
                                       "calculado somente no programa de Fechamento Frete Venda."));
    // A closed freight has to be reopened with the other button first; the check is repeated here
    // and does not rely on the button being disabled.
    if (!Campo("DATA_FECHAMENTO_FRETE")->IsNull())
        Recusa(mtError, QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para "
                                       "realizar esta operação deverá ser desfeito o fechamento do mesmo !"));
    // An empty amount reads as 0 and is refused too. The message quotes the label's current
    // caption, which AtualizaValoresTela takes from the carrier's setup, so it names the amount as
    // the user sees it.
    if (Campo("VALOR_FRETE_TABELA")->AsFloat() == 0)
        Recusa(mtError, QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") +
                            LbValorFrete->Caption() + QStringLiteral(", existente no quadro \"Fretes\" !"));
    validarFreteContainer(false);
    // An order still being edited in the grid is posted first; its AfterPost handler then passes
    // the change on before the calculation starts.
    PostaSeEditando(Q_FretePedidoAutomatico);
    {
        // The statement is run with Open, and none of its rows are read here: the new amounts are
        // picked up by the reloads below. The block destroys the query before those reloads begin.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::CalculaFreteAutomatico));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        q.Open();
    }
    // Reopening the orders also brings the new total into the load list's VALOR_FRETE through the
    // AfterOpen handler.
    ReabreFretePedidoAutomatico();
    Q_Distancia_km->Close();
    Q_Distancia_km->Open();
    Q_ValorFrete->Close();
    Q_ValorFrete->Open();
    MessageDlg(QStringLiteral("Frete Calculado !"), mtInformation, TMsgDlgButtons() << mbOK);
    // The price table is reopened after the distance, whose value its BeforeOpen handler reads.
    Q_TabelaPreco->Close();
    Q_TabelaPreco->Open();
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
    // Empty carrier and vehicle codes read as 0 and are refused like a missing choice. Both are
    // required for reopening as well, because the direction is decided only later.
    if (Campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat() <= 0)
        Recusa(mtWarning, QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."));
    if (Campo("CODIGO_VEICULO")->AsFloat() <= 0)
        Recusa(mtWarning, QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."));
    // The right is read again: the button's state is no proof of it.
    if (!PermiteFechamentoFrete(UsuarioAtual())) Recusa(mtError, kSemPermissao);
    // The closing date is the sole sign of a closed freight, so the same button closes when it is
    // null and reopens when it is set.
    const bool aberto = Campo("DATA_FECHAMENTO_FRETE")->IsNull();
    const QString pergunta = aberto ? QStringLiteral("Deseja fechar o cálculo do frete ?")
                                    : QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?");
    if (MessageDlg(pergunta, mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    // The answer takes effect only while the load list is in edit; in any other state nothing is
    // written.
    if (Romaneio()->State() == dsEdit) {
        if (aberto) {
            Campo("DATA_FECHAMENTO_FRETE")->SetAsDateTime(DataHoraServidor());
            Campo("USUARIO_FECHAMENTO_FRETE")->SetAsString(UsuarioAtual());
        } else {
            // Date and user are cleared as a pair, just as they are set as a pair.
            Campo("DATA_FECHAMENTO_FRETE")->Clear();
            Campo("USUARIO_FECHAMENTO_FRETE")->Clear();
        }
        Grava();
        // HabilitaBotoesFrete comes last because it reads the closing date just saved and changes
        // the caption to match.
        EditaRomaneio();
        HabilitaBotoesFrete();
    }
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
    // The dialog works on the same Q_Romaneio, so changes pending on this screen are stored before
    // it takes over.
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    // Its destructor runs on every way out: a cancelled login, the exception raised by Recusa, or
    // the normal end. It lowers the saving flag and frees whatever was created, clearing each
    // global pointer only if it still points to this form, so that another instance is not lost.
    struct Libera {
        TF_Login_Confirmacao* login = nullptr;
        TF_Faturamento_Detalhe_Romaneio_Frete* dialogo = nullptr;
        ~Libera() {
            F_Faturamento->GravandoFreteRomaneio = false;
            if (dialogo) {
                if (F_Faturamento_Detalhe_Romaneio_Frete == dialogo) F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
                dialogo->Free();
            }
            if (login) {
                if (F_Login_Confirmacao == login) F_Login_Confirmacao = nullptr;
                login->Free();
            }
        }
    } libera;
    libera.login = CreateForm<TF_Login_Confirmacao>(this);
    F_Login_Confirmacao = libera.login;
    libera.login->ShowModal();
    // Leaving without a successful login ends the action quietly; libera frees the login form.
    if (!libera.login->conectou) return;
    // The right checked is that of the person who has just logged in, who may be someone other
    // than the user of the session.
    if (!PermiteFechamentoFrete(libera.login->current_user)) Recusa(mtError, kSemPermissao);
    // Raised only around the dialog. The destructor lowers it again if the dialog ends in an
    // exception.
    F_Faturamento->GravandoFreteRomaneio = true;
    libera.dialogo = CreateForm<TF_Faturamento_Detalhe_Romaneio_Frete>(this);
    F_Faturamento_Detalhe_Romaneio_Frete = libera.dialogo;
    libera.dialogo->AlteraRegistro(F_Faturamento->Q_Romaneio);
    // The dialog is freed here, before the load list goes back to edit. Setting libera.dialogo to
    // null afterwards keeps the destructor from freeing it a second time; the login form is left
    // for the destructor.
    if (F_Faturamento_Detalhe_Romaneio_Frete == libera.dialogo) F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
    libera.dialogo->Free();
    libera.dialogo = nullptr;
    F_Faturamento->GravandoFreteRomaneio = false;
    EditaRomaneio();
}

// ====================================================================== per-order grids and dataset events

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(TDataSet*) {
    // Unit freight and retention base show four decimals, weights and totals two.
    Formata(Q_FretePedidoAutomatico, {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}, ",0.0000");
    Formata(Q_FretePedidoAutomatico,
            {"PESO_BRUTO", "VALOR_FRETE_TOTAL", "FRETE_ALIQUOTA_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO",
             "VALOR_FRETE_PAGAR", "VALOR_FRETE_PAGAR_TOTAL"},
            ",0.00");
    // A closed freight keeps its stored total, and an empty list gives no total to copy.
    if (Campo("DATA_FECHAMENTO_FRETE")->IsNull() && !Q_FretePedidoAutomatico->IsEmpty()) {
        const double total = F(Q_FretePedidoAutomatico, "VALOR_FRETE_PAGAR_TOTAL")->AsFloat();
        // Null is tested apart because it reads as 0: with a total of 0 a plain comparison would
        // find no difference and leave the field empty. When the amounts already agree, the load
        // list is not put into edit for nothing.
        if (Campo("VALOR_FRETE")->IsNull() || Campo("VALOR_FRETE")->AsFloat() != total) {
            EditaRomaneio();
            Campo("VALOR_FRETE")->SetAsFloat(total);
        }
    }
}

// With cached updates a post reaches only the cache, so each saved row is passed on straight away
// instead of waiting for a save button.
void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(TDataSet*) { detalhe_romaneio::AplicaAtualizacoes(Q_FretePedidoAutomatico); }

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(TDataSet*) {
    // An empty list has no row to judge, so the column keeps its last state. Otherwise both
    // conditions must hold: the order allows a customer freight and the freight is not closed.
    // This replaces what HabilitaBotoesFrete set for the column as soon as the user changes rows.
    if (Q_FretePedidoAutomatico->IsEmpty()) return;
    colAutoFreteReceber->Options()->SetEditing(F(Q_FretePedidoAutomatico, "HABILITA_FRETE_CLIENTE")->AsFloat() != 0 &&
                                               Campo("DATA_FECHAMENTO_FRETE")->IsNull());
}

// The old value has to be taken before the post, while the dataset still tells it apart from the
// edited one; it is kept in a member for use once the post has gone through.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(TDataSet*) {
    oldRateioFreteManual = F(Q_PedidoFrete, "RATEIO_FRETE")->OldValue();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(TDataSet*) {
    if (Q_PedidoFrete->IsEmpty()) return;
    // Here the order's own flag decides alone; unlike in the automatic grid, the closing date is
    // not consulted.
    colFreteReceber->Options()->SetEditing(F(Q_PedidoFrete, "HABILITA_FRETE_CLIENTE")->AsFloat() != 0);
}

void TF_Faturamento_Detalhe_Romaneio::Q_TabelaPrecoBeforeOpen(TDataSet*) {
    Q_TabelaPreco->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    // A missing distance is passed as null and not as 0, so the query can tell an unknown distance
    // from a real zero. Q_Distancia_km must be refreshed before the price table for this value to
    // be current.
    const bool distancia = Q_Distancia_km->Active() && !Q_Distancia_km->IsEmpty();
    Q_TabelaPreco->ParamByName(QStringLiteral("DISTANCIA_KM"))
        .SetValue(distancia ? F(Q_Distancia_km, "DISTANCIA_KM")->Value() : Null());
}

void TF_Faturamento_Detalhe_Romaneio::Q_TabelaPrecoAfterOpen(TDataSet*) {
    // Capacities show three decimals and money two, so 1234.5 appears with .500 as a capacity and
    // .50 as an amount, in the separators of the workstation.
    Formata(Q_TabelaPreco, {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}, ",0.000");
    Formata(Q_TabelaPreco, {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE"}, "##,###,##0.00");
}

void TF_Faturamento_Detalhe_Romaneio::Q_ValorFreteBeforeOpen(TDataSet*) {
    // Set on every opening, so reopening the query after a calculation follows the current load
    // list without the caller passing anything.
    Q_ValorFrete->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
}

void TF_Faturamento_Detalhe_Romaneio::Q_ValorFreteAfterOpen(TDataSet*) {
    // Four decimals, like the per-order freight in the automatic grid.
    Formata(Q_ValorFrete, {"VALOR_FRETE"}, "#,###,###,##0.0000");
}

void TF_Faturamento_Detalhe_Romaneio::Q_ValoresTelaAutomaticoAfterOpen(TDataSet*) {
    // Affects display only; AtualizaValoresTela reads the unrounded values from these fields.
    Formata(Q_ValoresTelaAutomatico, {"VALOR_DESCARGA", "VALOR_ENTREGA"}, ",0.00");
}

} // namespace kaldo
