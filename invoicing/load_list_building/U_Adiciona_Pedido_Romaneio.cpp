/*
 * Moves orders between a grid of free orders and a grid holding one load list, then sends that
 * list to dispatch. An order belongs to a list while its sequencial_romaneio is filled, so adding
 * and removing are updates of PEDIDO followed by a reopening of both grids. The base class serves
 * two variants picked by the constructor's flag, and the subclass at the end is the one without
 * loading order. Whether Q_Pedido_Romaneio is open decides if an add extends the list on screen or
 * first creates or chooses one. The order-list screen must be open, as company, region, team and
 * dates are read from it.
 */
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_SQL.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/load_list_building/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <libpq-fe.h>

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sql = adiciona_pedido_sql;

// Points at the open instance of the screen without loading order; the destructor of that class
// clears it again.
TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace {

// Serves both as the hint of the order grid and as the error shown when add or remove is clicked
// with no row selected.
const QString kSelecione =
    QStringLiteral("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
const QString kMarchantUm =
    QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

// Creates a named query on "Data_Base" with its text set but not opened. The form passed as `dono`
// is the owner, so these queries need no delete of their own.
TQuery* Consulta(TComponent* dono, const QString& nome, const QString& texto) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// The same named database that the queries use, so direct updates run on the connection, and in
// the transaction, that the grids read from.
TDatabase* Banco() { return DatabaseByName(QStringLiteral("Data_Base")); }

// Gives the order-list screen or throws, so callers can use the reference without a null test. It
// is fetched anew at each use because that screen can be closed and its pointer reset meanwhile.
TF_DigitacaoPedido& Lista() {
    if (!F_DigitacaoPedido) throw Exception(QStringLiteral("A lista de pedidos não está aberta."));
    return *F_DigitacaoPedido;
}

// The company is the one chosen in the order-list screen's combo; this screen has no company
// choice of its own.
Variant EmpresaLista() { return Lista().ComboEmpresa->KeyValue(); }

// "{1,2,3}": the keys as one bound array.
QString Vetor(const std::vector<double>& chaves) {
    // Keys travel as doubles and are rounded to whole numbers before printing. QString::number on
    // the double itself would keep six significant digits and turn 1234567 into "1.23457e+06". An
    // empty vector gives "{}", which as an array matches no row.
    QStringList s;
    for (double c : chaves) s << QString::number(static_cast<long long>(std::llround(c)));
    return QStringLiteral("{") + s.join(QLatin1Char(',')) + QStringLiteral("}");
}

// The readable form of the same keys, "1, 2, 3", kept in clausula_in. The updates bind Vetor's
// array or use the key table instead of this text.
QString Chaves(const std::vector<double>& chaves) {
    QStringList s;
    for (double c : chaves) s << QString::number(static_cast<long long>(std::llround(c)));
    return s.join(QStringLiteral(", "));
}

// Leaves OnClick unset; the constructor connects the handlers together once every control exists.
TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const QString& nome, const QString& caption, const TBounds& r) {
    auto* b = Make<TSpeedButton>(dono, pai, nome, r);
    b->SetCaption(caption);
    return b;
}

// Columns are appended, so the order of the calls is the order on screen and fixes each column's
// index. rdgNomeSocialRazaoSocialPropertiesChange depends on that index.
void Coluna(TDBGrid* g, const QString& campo, const QString& titulo, int largura) {
    TColumn* c = g->Columns()->Add();
    c->SetFieldName(campo);
    c->Title()->SetCaption(titulo);
    c->SetWidth(largura);
}

// Both conditions must hold on the current row: the composition is 'R' and QTDE_MARCHANT is above
// zero. A row with composition 'R' and a count of 0 is treated as a normal order.
bool Marchant(TDataSet* q) {
    return q->FieldByName(QStringLiteral("COMPOSICAO"))->AsString() == QStringLiteral("R") &&
           q->FieldByName(QStringLiteral("QTDE_MARCHANT"))->AsFloat() > 0;
}

// FindField and dynamic_cast together let a missing or non-numeric field pass without an error, so
// the same function serves the order query and the load-list query. It is called after each open,
// when the fields of the current text are there.
void Formatos(TDataSet* ds) {
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR_TOTAL"))))
        f->SetDisplayFormat(QStringLiteral(",0.00"));
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))))
        f->SetDisplayFormat(QStringLiteral("###,###0.000"));
}

// Reads the key of the current row as a double, the type in which keys are passed through the
// whole screen. The dataset must be positioned on a row.
double Pedido(TDataSet* q) { return q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat(); }

} // namespace

// Builds every control in code and connects the events, opening no query. `carregamento` chooses
// between two sets of SQL texts, columns and rules; prg_ is the matching tag placed in several of
// the texts. The member and the parameter have the same value here, and the later methods read the
// member.
TAdicionaPedidoRomaneio::TAdicionaPedidoRomaneio(TComponent* owner, bool carregamento)
    : TF_Single_Form5(owner), carregamento_(carregamento),
      prg_(carregamento ? QStringLiteral("/*PRG# 6544*/") : QStringLiteral("/*PRG# 0231*/")) {
    SetClientWidth(1000);
    SetClientHeight(600);
    // With "R" MostraTela takes the region query; any other value makes it take the team query.
    // The value is also handed to the dialog that chooses a load list.
    vFiltro_digitacao_pedido = QStringLiteral("R");

    // This query and the next three serve as stores of SQL text: team or region, each without and
    // with the delivery-date filter. Their text is copied into Q_Pedidos, which is the one that
    // gets parameters and is opened.
    Q_PedidosEquipe = Consulta(this, QStringLiteral("Q_PedidosEquipe"), sql::Pedidos(sql::Familia::Equipe, false, carregamento));
    Q_PedidosRegiao = Consulta(this, QStringLiteral("Q_PedidosRegiao"), sql::Pedidos(sql::Familia::Regiao, false, carregamento));
    Q_PedidoEquipeFiltroData =
        Consulta(this, QStringLiteral("Q_PedidoEquipeFiltroData"), sql::Pedidos(sql::Familia::Equipe, true, carregamento));
    Q_PedidoRegiaoFiltroData =
        Consulta(this, QStringLiteral("Q_PedidoRegiaoFiltroData"), sql::Pedidos(sql::Familia::Regiao, true, carregamento));
    // The team text is just a starting value. MostraTela replaces it with the text of the family
    // in use before the first open.
    Q_Pedidos = Consulta(this, QStringLiteral("Q_Pedidos"), Q_PedidosEquipe->SQL().Text());
    Q_Pedido_Romaneio = Consulta(this, QStringLiteral("Q_Pedido_Romaneio"), sql::PedidoRomaneio(carregamento));
    // An aggregate without GROUP BY returns one row even for a list without orders; its value is
    // then null.
    Q_OrdemCarregamento = Consulta(this, QStringLiteral("Q_OrdemCarregamento"),
                                   QStringLiteral("select %1 max(ordem_carregamento) ordem from kaldo_ven.pedido\n"
                                                  "where sequencial_romaneio = :romaneio").arg(prg_));
    // One row for the whole list: MAX turns "at least one order has integration status E or R"
    // into 1. The left joins keep orders without an integration row, whose status counts as 'P'
    // and so gives 0. ROTEIRIZADOR is the name shown in the refusal message.
    Q_VerificaRoteirizacao = Consulta(
        this, QStringLiteral("Q_VerificaRoteirizacao"),
        QStringLiteral("SELECT %1 MAX(CASE WHEN COALESCE(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R') THEN 1 ELSE 0 END) POSSUI_ROTEIRIZACAO,\n"
                       "       MAX(CASE COALESCE(PA.LAYOUT_EXPORTACAO_DADOS, 0) WHEN 1 THEN 'Roteirizador'\n"
                       "                WHEN 2 THEN 'Roteirizador Visilog' WHEN 3 THEN 'Pathfind' ELSE '' END) ROTEIRIZADOR\n"
                       "  FROM KALDO_VEN.PEDIDO P\n"
                       "  LEFT JOIN KALDO_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                       "  LEFT JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                       " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO").arg(prg_));
    // Counts the orders of a list whose representative has commission composition 'R' and is the
    // same entity as the order's client. A result above zero closes an existing list to further
    // orders in CriaOuEscolheRomaneio.
    Q_Marchant = Consulta(this, QStringLiteral("Q_Marchant"),
                          QStringLiteral("SELECT %1 COUNT(*) QUANTIDADE FROM KALDO_VEN.PEDIDO P\n"
                                         "  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                                         "  JOIN KALDO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
                                         "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                                         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                         "   AND T.COMPOSICAO = 'R' AND R.ID_ENTIDADE = C.ID_ENTIDADE").arg(prg_));
    DS_Pedidos = Make<TDataSource>(this, QStringLiteral("DS_Pedidos"));
    DS_Pedidos->SetDataSet(Q_Pedidos);
    DS_Pedido_Romaneio = Make<TDataSource>(this, QStringLiteral("DS_Pedido_Romaneio"));
    DS_Pedido_Romaneio->SetDataSet(Q_Pedido_Romaneio);

    // Filters above the grids.
    CHK_FiltroData = Make<TCheckBox>(this, this, QStringLiteral("CHK_FiltroData"), {8, 46, 96, 17});
    CHK_FiltroData->SetCaption(QStringLiteral("Data Entrega"));
    EDT_DataInicial = Make<TDateEdit>(this, this, QStringLiteral("EDT_DataInicial"), {106, 44, 100, 21});
    auto* a = Make<TLabel>(this, this, QStringLiteral("Label1"), {210, 48, 10, 13});
    a->SetCaption(QStringLiteral("a"));
    EDT_DataFinal = Make<TDateEdit>(this, this, QStringLiteral("EDT_DataFinal"), {222, 44, 100, 21});
    B_Filtrar = Botao(this, this, QStringLiteral("B_Filtrar"), QStringLiteral("Filtrar"), {326, 42, 60, 25});
    rdgNomeSocialRazaoSocial = Make<TRadioGroup>(this, this, QStringLiteral("rdgNomeSocialRazaoSocial"), {600, 38, 300, 38});
    rdgNomeSocialRazaoSocial->SetCaption(QStringLiteral("Identificar clientes por"));
    rdgNomeSocialRazaoSocial->Items()->Add(QStringLiteral("Nome Fantasia"));
    rdgNomeSocialRazaoSocial->Items()->Add(QStringLiteral("Razão Social"));
    rdgNomeSocialRazaoSocial->SetColumns(2);
    // Item 0 is the trade name, which matches the FANTASIA field that the two grids are built with
    // below.
    rdgNomeSocialRazaoSocial->SetItemIndex(0);

    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {8, 76, 440, 440});
    GroupBox1->SetCaption(QStringLiteral(" Pedidos "));
    DBGrid1 = Make<TDBGrid>(this, GroupBox1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Pedidos);
    DBGrid1->SetReadOnly(true);
    // dgMultiSelect with dgRowSelect gives the Ctrl+click selection that Adiciona walks through;
    // the grid's hint tells the user about it.
    DBGrid1->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines
                                         << dgRowSelect << dgMultiSelect);
    DBGrid1->SetHint(kSelecione);
    DBGrid1->SetShowHint(true);
    // The variants differ just in which of the two dates comes first. Either branch adds three
    // columns, so the client name lands at index 5 in both.
    if (carregamento) {
        Coluna(DBGrid1, QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 60);
        Coluna(DBGrid1, QStringLiteral("DATA_ENTREGA"), QStringLiteral("Entrega"), 70);
        Coluna(DBGrid1, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 70);
    } else {
        Coluna(DBGrid1, QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 60);
        Coluna(DBGrid1, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 70);
        Coluna(DBGrid1, QStringLiteral("DATA_ENTREGA"), QStringLiteral("Entrega"), 70);
    }
    Coluna(DBGrid1, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor"), 80);
    Coluna(DBGrid1, QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 50);
    // This must stay the sixth column, index 5: after number, two dates, value and client code.
    // The name switch changes the column by that index, here and in DBGrid2.
    Coluna(DBGrid1, QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 150);
    Coluna(DBGrid1, QStringLiteral("LOCAL_ENTREGA"), QStringLiteral("Local de Entrega"), 180);
    Coluna(DBGrid1, carregamento ? QStringLiteral("FRETE") : QStringLiteral("CODIGO_MODALIDADE_FRETE"),
           QStringLiteral("Frete"), 40);
    Coluna(DBGrid1, QStringLiteral("CEP"), QStringLiteral("CEP"), 70);
    Coluna(DBGrid1, QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 100);
    Coluna(DBGrid1, QStringLiteral("UF"), QStringLiteral("UF"), 30);
    Coluna(DBGrid1, QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 100);
    if (!carregamento) Coluna(DBGrid1, QStringLiteral("DESCRICAO_COMPOSICAO"), QStringLiteral("Tipo Comissão"), 80);
    Coluna(DBGrid1, QStringLiteral("DATA_ENTREGA"), QStringLiteral("Previsão Embarque"), 90);
    Coluna(DBGrid1, QStringLiteral("PESO_TOTAL_PEDIDO"), QStringLiteral("Peso Pedido"), 80);

    Panel_Botoes = Make<TPanel>(this, this, QStringLiteral("Panel_Botoes"), {452, 76, 44, 440});
    b_Adiciona = Botao(this, Panel_Botoes, QStringLiteral("b_Adiciona"), QStringLiteral(">"), {4, 120, 36, 30});
    b_Adiciona_Todos = Botao(this, Panel_Botoes, QStringLiteral("b_Adiciona_Todos"), QStringLiteral(">>"), {4, 156, 36, 30});
    b_Remove = Botao(this, Panel_Botoes, QStringLiteral("b_Remove"), QStringLiteral("<"), {4, 210, 36, 30});
    b_Remove_Todos = Botao(this, Panel_Botoes, QStringLiteral("b_Remove_Todos"), QStringLiteral("<<"), {4, 246, 36, 30});

    GroupBox2 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox2"), {500, 76, 440, 440});
    GroupBox2->SetCaption(QStringLiteral("Romaneio"));
    DBGrid2 = Make<TDBGrid>(this, GroupBox2, QStringLiteral("DBGrid2"));
    DBGrid2->SetAlign(alClient);
    DBGrid2->SetDataSource(DS_Pedido_Romaneio);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines
                                         << dgRowSelect << dgMultiSelect);
    // Together with number, date, value and code this column puts the client name at index 5 in
    // this grid too, as the name switch expects. A column inserted before it would make the switch
    // rename the wrong one.
    Coluna(DBGrid2, QStringLiteral("ORDEM_CARREGAMENTO"), QStringLiteral("Ord."), 34);
    Coluna(DBGrid2, QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 60);
    Coluna(DBGrid2, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 70);
    Coluna(DBGrid2, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor"), 80);
    Coluna(DBGrid2, QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 50);
    Coluna(DBGrid2, QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 150);
    Coluna(DBGrid2, QStringLiteral("LOCAL_ENTREGA"), QStringLiteral("Local de Entrega"), 180);
    Coluna(DBGrid2, carregamento ? QStringLiteral("FRETE") : QStringLiteral("CODIGO_MODALIDADE_FRETE"),
           QStringLiteral("Frete"), 40);
    // The loading-order screen shows the shipping forecast after the place.
    if (!carregamento) Coluna(DBGrid2, QStringLiteral("DATA_ENTREGA"), QStringLiteral("Previsão Embarque"), 90);
    Coluna(DBGrid2, QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 100);
    Coluna(DBGrid2, QStringLiteral("UF"), QStringLiteral("UF"), 30);
    Coluna(DBGrid2, QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 100);
    if (carregamento) Coluna(DBGrid2, QStringLiteral("DATA_ENTREGA"), QStringLiteral("Previsão Embarque"), 90);
    Coluna(DBGrid2, QStringLiteral("PESO_TOTAL_PEDIDO"), QStringLiteral("Peso Pedido"), 80);

    Panel_Ordem = Make<TPanel>(this, this, QStringLiteral("Panel_Ordem"), {944, 76, 44, 440});
    b_Sobe = Botao(this, Panel_Ordem, QStringLiteral("b_Sobe"), QStringLiteral("▲"), {4, 170, 36, 30});
    b_Desce = Botao(this, Panel_Ordem, QStringLiteral("b_Desce"), QStringLiteral("▼"), {4, 206, 36, 30});

    Panel_Rodape = Make<TPanel>(this, this, QStringLiteral("Panel_Rodape"), {0, 520, 1000, 80});
    auto* l = Make<TLabel>(this, Panel_Rodape, QStringLiteral("Label2"), {8, 10, 110, 13});
    l->SetCaption(QStringLiteral("Quantidade Pedidos"));
    Label4 = Make<TLabel>(this, Panel_Rodape, QStringLiteral("Label4"), {124, 10, 60, 13});
    Label4->SetCaption(QStringLiteral("0"));
    l = Make<TLabel>(this, Panel_Rodape, QStringLiteral("Label6"), {200, 10, 30, 13});
    l->SetCaption(QStringLiteral("Peso"));
    Label5 = Make<TLabel>(this, Panel_Rodape, QStringLiteral("Label5"), {236, 10, 140, 13});
    Label5->SetCaption(QStringLiteral("0.000"));
    Label3 = Make<TLabel>(this, Panel_Rodape, QStringLiteral("Label3"), {500, 10, 80, 13});
    Label3->SetCaption(QStringLiteral("Observações"));
    Edit1 = Make<TEdit>(this, Panel_Rodape, QStringLiteral("Edit1"), {500, 26, 440, 21});
    b_Romaneio = Botao(this, Panel_Rodape, QStringLiteral("b_Romaneio"), QStringLiteral("Romaneio"), {8, 36, 90, 27});
    b_enviar = Botao(this, Panel_Rodape, carregamento ? QStringLiteral("b_Enviar") : QStringLiteral("b_enviar"),
                     QStringLiteral("&Enviar Expedição"), {104, 36, 120, 27});
    // Sending and removing start disabled because no load list is on screen yet. Opening or
    // building a list enables them, and FechaRomaneio brings this state back.
    b_enviar->SetEnabled(false);
    b_Remove->SetEnabled(false);
    b_Remove_Todos->SetEnabled(false);

    b_Adiciona->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_AdicionaClick);
    // A double click takes the same path as the ">" button and so moves the whole selection, not
    // just the row under the mouse.
    DBGrid1->OnDblClick = Method(this, &TAdicionaPedidoRomaneio::b_AdicionaClick);
    b_Adiciona_Todos->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_Adiciona_TodosClick);
    b_Remove->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_RemoveClick);
    b_Remove_Todos->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_Remove_TodosClick);
    b_Sobe->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_SobeClick);
    b_Desce->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_DesceClick);
    b_Romaneio->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_RomaneioClick);
    b_enviar->OnClick = Method(this, &TAdicionaPedidoRomaneio::b_EnviarClick);
    CHK_FiltroData->OnClick = Method(this, &TAdicionaPedidoRomaneio::CHK_FiltroDataClick);
    B_Filtrar->OnClick = Method(this, &TAdicionaPedidoRomaneio::B_FiltrarClick);
    rdgNomeSocialRazaoSocial->OnClick = Method(this, &TAdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange);
    DBGrid1->OnTitleClick = Method(this, &TAdicionaPedidoRomaneio::CliqueTitulo);
    // Sorting the load list by its column titles exists in the variant with loading order alone;
    // in the other, a click on these titles does nothing.
    if (carregamento) DBGrid2->OnTitleClick = Method(this, &TAdicionaPedidoRomaneio::CliqueTituloRomaneio);
    Q_Pedidos->AfterOpen = Method(this, &TAdicionaPedidoRomaneio::Q_PedidosAfterOpen);
    // The handler fills a parameter from a check box that the subclass creates, so it is connected
    // just for the variant built by that subclass.
    if (!carregamento) Q_Pedidos->BeforeOpen = Method(this, &TAdicionaPedidoRomaneio::Q_PedidosBeforeOpen);
    Q_Pedido_Romaneio->AfterOpen = Method(this, &TAdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen);
    Q_Pedido_Romaneio->AfterScroll = Method(this, &TAdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll);
    OnResize = Method(this, &TAdicionaPedidoRomaneio::FormResize);
    // Comes last because maximizing the window can fire OnResize, and AjustaLayout touches the
    // panels created above. Called from a constructor, it runs this class's FormCreate and not one
    // overridden further down, since the derived part does not exist yet.
    FormCreate(this);
}

TAdicionaPedidoRomaneio::~TAdicionaPedidoRomaneio() = default;

void TAdicionaPedidoRomaneio::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    SetWindowState(wsMaximized);
}

void TAdicionaPedidoRomaneio::FormResize(TObject*) { AjustaLayout(); }

// Gives both grids half of the width left by the two button panels. At 1000 by 600 the half is
// (1000 - 44 - 44) / 2 = 456: orders at 0 to 456, buttons to 500, load list to 946, order buttons
// to 990. The height is 600 - 76 - 80 - 4 = 440, with a floor of 100 so that a very small window
// gives no negative size.
void TAdicionaPedidoRomaneio::AjustaLayout() {
    const int metade = (ClientWidth() - Panel_Ordem->Width() - Panel_Botoes->Width()) / 2;
    const int topo = GroupBox1->Top();
    const int altura = std::max(100, ClientHeight() - topo - Panel_Rodape->Height() - 4);
    GroupBox1->SetBounds(0, topo, metade, altura);
    Panel_Botoes->SetBounds(metade, topo, Panel_Botoes->Width(), altura);
    GroupBox2->SetBounds(metade + Panel_Botoes->Width(), topo, metade - 10, altura);
    Panel_Ordem->SetBounds(GroupBox2->Left() + GroupBox2->Width(), topo, Panel_Ordem->Width(), altura);
    Panel_Rodape->SetBounds(0, ClientHeight() - Panel_Rodape->Height(), ClientWidth(), Panel_Rodape->Height());
    // The notes label and edit follow the left edge of the load-list box, so they must be placed
    // after GroupBox2 has its new bounds.
    Label3->SetLeft(GroupBox2->Left());
    Edit1->SetBounds(GroupBox2->Left(), Edit1->Top(), GroupBox2->Width(), Edit1->Height());
}

// ---- the order grid

void TAdicionaPedidoRomaneio::MostraTela() {
    // Prepares Q_Pedidos without opening it: picks the team or region text and sets exactly one of
    // the two flags that AtribuiParametrosPedidos tests. It has to run before parameters are
    // bound, because the parameters belong to the text chosen here.
    existe_romaneio = false;
    FIsRegiao = false;
    FIsEquipe = false;
    Q_Pedidos->Close();
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
        FIsEquipe = true;
        Q_Pedidos->SQL().SetText(Q_PedidosEquipe->SQL().Text());
    } else {
        FIsRegiao = true;
        Q_Pedidos->SQL().SetText(Q_PedidosRegiao->SQL().Text());
    }
    // Remembers the unfiltered, unsorted text. Clearing the date filter and the "my orders" check
    // box both return to it.
    FSQLRomaneio = Q_Pedidos->SQL().Text();
}

// Binds the values taken from the order-list screen to the text now in Q_Pedidos. It must follow
// each change of that text and come before Open. The two dates of the delivery filter are not set
// here but in B_FiltrarClick.
void TAdicionaPedidoRomaneio::AtribuiParametrosPedidos() {
    TF_DigitacaoPedido& lista = Lista();
    if (FIsEquipe) Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(lista.EqpVenda());
    if (FIsRegiao) {
        bool ok = false;
        const QString r = lista.RegVenda();
        const int regiao = r.toInt(&ok);
        // The region arrives as text and must be a whole number; an empty or non-numeric value
        // stops here with a conversion error, before the query is opened.
        if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(r));
        Q_Pedidos->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(regiao);
    }
    Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaLista());
    if (carregamento_) {
        // The variant with loading order reads the period from the date controls; the other reads
        // it from the fields of the list's MainTable, the period that table was opened with.
        Q_Pedidos->ParamByName(QStringLiteral("DATA")).SetAsDateTime(lista.Data->Date());
        Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(lista.DataFinal->Date());
    } else {
        // The period fields can be read just from an open table, so the list's own search is run
        // first when it has not been opened yet.
        if (!lista.MainTable->Active()) lista.B_LocalizaClick(&lista);
        Q_Pedidos->ParamByName(QStringLiteral("DATA")).SetAsDateTime(lista.MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime());
        Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL"))
            .SetAsDateTime(lista.MainTable->FieldByName(QStringLiteral("DATA_FINAL"))->AsDateTime());
        // FindParam rather than ParamByName, because a text without this parameter is accepted and
        // then simply left without it.
        if (TParam* f = Q_Pedidos->Params().FindParam(QStringLiteral("FILTRAR_DATA"))) f->SetAsInteger(filtrarData_);
    }
}

// Reads the orders again with the same SQL text, so a date filter or a sort chosen by the user
// stays in force. Adding and removing call it to let moved orders leave or return to the grid.
void TAdicionaPedidoRomaneio::ReabrePedidos() {
    Q_Pedidos->Close();
    AtribuiParametrosPedidos();
    Q_Pedidos->Open();
}

// Runs at each open of the order grid, whichever method opened it, so the state of the "my orders"
// check box is applied in one place. It leaves at once for the other variant or for a text without
// the parameter.
void TAdicionaPedidoRomaneio::Q_PedidosBeforeOpen(TDataSet*) {
    auto* tela = dynamic_cast<TF_AdicionaPedidoRomaneio*>(this);
    if (!tela || !Q_Pedidos->Params().FindParam(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))) return;
    Q_Pedidos->ParamByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))
        .SetAsInteger(tela->chkMeusPedidos->Checked() ? 1 : 0);
    // Opens the permission query once and leaves it open. FormShow reads its fields right after
    // opening Q_Pedidos and counts on this having happened.
    TQuery* perm = Lista().Q_VerificaPermissao;
    if (!perm->Active()) {
        perm->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        perm->Open();
    }
}

// The add buttons follow the content of the grid: with no order to move, both are disabled. This
// runs again after each filter, sort or move, since all of them reopen the query.
void TAdicionaPedidoRomaneio::Q_PedidosAfterOpen(TDataSet*) {
    Formatos(Q_Pedidos);
    const bool linhas = !Q_Pedidos->IsEmpty();
    b_Adiciona->SetEnabled(linhas);
    b_Adiciona_Todos->SetEnabled(linhas);
}

void TAdicionaPedidoRomaneio::CHK_FiltroDataClick(TObject*) {
    // The server's date is used, not the workstation's. A TDateTime counts days with the time as
    // fraction, so floor keeps the day: 45000.75 becomes 45000.
    const TDateTime hoje = std::floor(DataHoraServidor());
    EDT_DataInicial->SetDate(hoje);
    EDT_DataFinal->SetDate(hoje);
    const bool marcado = CHK_FiltroData->Checked();
    EDT_DataInicial->SetEnabled(marcado);
    EDT_DataFinal->SetEnabled(marcado);
    B_Filtrar->SetEnabled(marcado);
    // With the box unchecked the two dates set above are cleared again, so today's date appears
    // just when the filter is switched on.
    if (!marcado) {
        EDT_DataInicial->Clear();
        EDT_DataFinal->Clear();
        // The grid goes back to the base query at once rather than staying
        // filtered with its button disabled.
        if (!FSQLRomaneio.isEmpty() && Q_Pedidos->SQL().Text() != FSQLRomaneio) B_FiltrarClick(this);
    }
}

// Swaps the filtered or the base text into Q_Pedidos and reopens it. Since the whole text is
// replaced, a sort by column title is lost here. The order is fixed: close, set the text, bind the
// parameters, open.
void TAdicionaPedidoRomaneio::B_FiltrarClick(TObject*) {
    Q_Pedidos->DisableControls();
    // Enables the controls again on every way out, including an exception from a parameter or from
    // Open; otherwise the grid would stay frozen.
    struct Libera {
        TQuery* q;
        ~Libera() { q->EnableControls(); }
    } libera{Q_Pedidos};
    Q_Pedidos->Close();
    if (CHK_FiltroData->Checked()) {
        Q_Pedidos->SQL().SetText(FIsEquipe ? Q_PedidoEquipeFiltroData->SQL().Text() : Q_PedidoRegiaoFiltroData->SQL().Text());
        AtribuiParametrosPedidos();
        Q_Pedidos->ParamByName(QStringLiteral("DATA_INICIAL_FILTRO")).SetAsDateTime(EDT_DataInicial->Date());
        Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL_FILTRO")).SetAsDateTime(EDT_DataFinal->Date());
    } else {
        Q_Pedidos->SQL().SetText(FSQLRomaneio);
        AtribuiParametrosPedidos();
        if (Q_Pedidos->Params().FindParam(QStringLiteral("FILTRAR_DATA")))
            Q_Pedidos->ParamByName(QStringLiteral("FILTRAR_DATA")).SetAsInteger(filtrarData_);
    }
    Q_Pedidos->Open();
}

// Points the client-name column of both grids at the other field. Both fields come with the
// queries, so nothing is reopened. Index 5 relies on the column order set up in the constructor.
void TAdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TObject*) {
    const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
    for (TDBGrid* g : {DBGrid1, DBGrid2}) {
        TColumn* c = g->Columns()->Items(5);
        c->SetFieldName(razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA"));
        c->Title()->SetCaption(razao ? QStringLiteral("Razão Social") : QStringLiteral("Nome Fantasia"));
    }
}

// Sorts by rewriting the query's text with a new ORDER BY and reopening it. The order is ascending
// each time; a second click on the same title does not reverse it. The column name goes into the
// SQL as text, hence the membership test and the quoting.
void TAdicionaPedidoRomaneio::Ordena(TDBGrid* grid, TQuery* query, TColumn* column) {
    if (!column) return;
    // Only a column of this grid orders it, its name quoted by the server's rules.
    bool daGrade = false;
    for (int i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Items(i) == column ||
            grid->Columns()->Items(i)->FieldName().compare(column->FieldName(), Qt::CaseInsensitive) == 0)
            daGrade = true;
    if (!daGrade || column->FieldName().isEmpty())
        throw Exception(QStringLiteral("Coluna inválida para ordenação: ") + column->FieldName());
    // PQescapeIdentifier needs the live connection, as quoting depends on its encoding. It returns
    // null on failure, with the reason in PQerrorMessage, and its result must be released with
    // PQfreemem once copied.
    PGconn* conn = Banco()->Handle();
    const QByteArray nome = NomeServidorOracle(column->FieldName()).toUtf8();
    char* escapado = PQescapeIdentifier(conn, nome.constData(), static_cast<size_t>(nome.size()));
    if (!escapado) throw Exception(QString::fromUtf8(PQerrorMessage(conn)));
    const QString identificador = QString::fromUtf8(escapado);
    PQfreemem(escapado);

    TAmpulheta ampulheta;
    QStringList linhas = query->SQL().Text().split(QLatin1Char('\n'));
    int achada = -1;
    for (int i = linhas.size() - 1; i >= 1; --i)
        if (linhas[i].contains(QStringLiteral("/* Clausula ORDER BY */"))) {
            achada = i;
            break;
        }
    if (achada >= 0)
        linhas = linhas.mid(0, achada);
    else
        linhas << QStringLiteral("/* Clausula WHERE */");
    linhas << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY ") + identificador;
    // The open state must be noted before Close, since it decides further down whether the query
    // is opened again.
    const bool ativa = query->Active();
    // Setting the SQL text rebuilds the parameters, so their values are copied first and put back
    // by name afterwards. This keeps the date filter and the load-list key in force after a sort.
    std::vector<std::pair<QString, Variant>> guardados;
    for (int i = 0; i < query->Params().Count(); ++i)
        guardados.emplace_back(query->Params().Items(i).Name(), query->Params().Items(i).Value());
    query->Close();
    query->SQL().SetText(linhas.join(QLatin1Char('\n')));
    for (const auto& [nome, valor] : guardados)
        if (TParam* p = query->Params().FindParam(nome)) p->SetValue(valor);
    // A load-list query that was closed stays closed, because Adiciona reads its open state as "a
    // list is on screen". The order grid is opened in either case.
    if (ativa || query == Q_Pedidos) query->Open();
}

void TAdicionaPedidoRomaneio::CliqueTitulo(TColumn* Column) { Ordena(DBGrid1, Q_Pedidos, Column); }
void TAdicionaPedidoRomaneio::CliqueTituloRomaneio(TColumn* Column) {
    if (Q_Pedido_Romaneio->Active()) Ordena(DBGrid2, Q_Pedido_Romaneio, Column);
}

// ---- the load-list grid

void TAdicionaPedidoRomaneio::AbreRomaneio() {
    Q_Pedido_Romaneio->Close();
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaLista());
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("ROMANEIO")).SetAsString(sequencial_romaneio);
    Q_Pedido_Romaneio->Open();
    AtualizaQuantidade();
}

// The total comes from a field repeated on the rows of the query, so the current row is enough and
// no pass through the list is needed. A closed or empty list shows 0.
void TAdicionaPedidoRomaneio::AtualizaQuantidade() {
    Label4->SetCaption(Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()
                           ? Q_Pedido_Romaneio->FieldByName(QStringLiteral("QUANTIDADE_REGISTROS"))->AsString()
                           : QStringLiteral("0"));
}

// Reopens the list and goes back to the same order by key, since its row may have changed place. A
// key of 0 stands for "no current row" and skips the search. The last call brings the buttons in
// line with the row reached.
void TAdicionaPedidoRomaneio::ReposicionaRegistro() {
    const double atual = Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty() ? Pedido(Q_Pedido_Romaneio) : 0;
    AbreRomaneio();
    if (atual != 0) Q_Pedido_Romaneio->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(atual));
    Q_Pedido_RomaneioAfterScroll(Q_Pedido_Romaneio);
}

// In the variant with loading order the exit button is locked while the list has orders, so the
// user must send the list or empty it first.
void TAdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(TDataSet*) {
    Formatos(Q_Pedido_Romaneio);
    const bool linhas = !Q_Pedido_Romaneio->IsEmpty();
    b_Remove->SetEnabled(linhas);
    b_Remove_Todos->SetEnabled(linhas);
    if (carregamento_) B_Sair->SetEnabled(!linhas);
}

// Asks the table and not the grid, so the number is right even while the grid still shows rows
// from before an update or is closed.
int TAdicionaPedidoRomaneio::MaiorOrdem() {
    Q_OrdemCarregamento->Close();
    Q_OrdemCarregamento->ParamByName(QStringLiteral("romaneio")).SetAsString(sequencial_romaneio);
    Q_OrdemCarregamento->Open();
    return Q_OrdemCarregamento->FieldByName(QStringLiteral("ordem"))->AsInteger();
}

// Sets the buttons for the row under the cursor. An order with dispatched quantity blocks both
// remove buttons; order 1 cannot go up and the highest order cannot go down. With numbers 1 to 4,
// row 1 offers just down and row 4 just up.
void TAdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll(TDataSet*) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    const bool livre = !(Q_Pedido_Romaneio->FieldByName(QStringLiteral("QDTE_EXPEDIDO"))->AsFloat() > 0);
    b_Remove->SetEnabled(livre);
    b_Remove_Todos->SetEnabled(livre);
    const int ordemLinha = Q_Pedido_Romaneio->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->AsInteger();
    b_Sobe->SetEnabled(ordemLinha != 1);
    b_Desce->SetEnabled(ordemLinha != MaiorOrdem());
}

// Returns the screen to "no load list". Closing Q_Pedido_Romaneio is the important step: the next
// add then creates or chooses a list. The record itself is not touched, so a list not yet sent can
// be reopened with the button refreshed at the end.
void TAdicionaPedidoRomaneio::FechaRomaneio() {
    Q_Pedido_Romaneio->Close();
    Label4->SetCaption(QStringLiteral("0"));
    Label5->SetCaption(QStringLiteral("0.000"));
    GroupBox2->SetCaption(QStringLiteral("Romaneio"));
    B_Sair->SetEnabled(true);
    b_enviar->SetEnabled(false);
    b_Remove->SetEnabled(false);
    b_Remove_Todos->SetEnabled(false);
    AtualizaBotaoRomaneio();
}

// Sums the weight of the orders on screen in the database. It walks the load-list grid to its end
// and leaves the cursor there, so callers reposition or reopen afterwards. With no orders it
// returns early and leaves the weight label as it was.
void TAdicionaPedidoRomaneio::MostraPeso() {
    std::vector<double> chaves;
    for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
        chaves.push_back(Pedido(Q_Pedido_Romaneio));
    clausula_in = Chaves(chaves);
    if (chaves.empty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // With loading order, an item of unit 'P' counts its quantity as the weight, while others
    // count gross weight times quantity: 12 units of 2.5 give 30. The other variant leaves the
    // calculation to a database function for each order.
    if (carregamento_)
        q.SQL().SetText(QStringLiteral(
            "SELECT /*PRG# 6544*/ SUM(COALESCE(CASE ITEM_PEDIDO.TIPO_UNIDADE_MEDIDA WHEN 'P'\n"
            "       THEN ITEM_PEDIDO.QUANTIDADE ELSE PRODUTO.PESO_BRUTO * ITEM_PEDIDO.QUANTIDADE END,0)) PESO_BRUTO\n"
            "  FROM KALDO_VEN.PEDIDO PEDIDO\n"
            "  JOIN KALDO_VEN.ITEM_PEDIDO ITEM_PEDIDO ON ITEM_PEDIDO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
            "  JOIN KALDO_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = ITEM_PEDIDO.SEQUENCIAL_PRODUTO\n"
            " WHERE PEDIDO.SEQUENCIAL_PEDIDO = ANY(CAST(:KEYS AS numeric[]))"));
    else
        q.SQL().SetText(QStringLiteral(
            "SELECT SUM(PESO_TOTAL_PEDIDO) PESO_TOTAL_PEDIDO \n"
            "  FROM (SELECT /*PRG# 0231*/ KALDO_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n"
            "          FROM KALDO_VEN.PEDIDO PEDIDO\n"
            "         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0\n"
            "           AND PEDIDO.SEQUENCIAL_PEDIDO = ANY(CAST(:KEYS AS numeric[]))) X"));
    // One bound array replaces a list of keys written into the SQL, so the text stays the same
    // whatever the number of orders.
    q.ParamByName(QStringLiteral("KEYS")).SetAsString(Vetor(chaves));
    q.Open();
    Label5->SetCaption(FormatFloat(QStringLiteral("###,###,##0.000"), q.Fields()[0]->AsFloat()) + QStringLiteral(" KG"));
}

// Writes each row's POSICAO into the order it shows, then reopens the list, because the open rows
// still carry the old loading numbers. Afterwards `ordem` holds the position of the last row, or 0
// for an empty list.
void TAdicionaPedidoRomaneio::RenumeraPorPosicao() {
    ordem = 0;
    for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next()) {
        ordem = Q_Pedido_Romaneio->FieldByName(QStringLiteral("POSICAO"))->AsInteger();
        GravaOrdemCarregamento(Pedido(Q_Pedido_Romaneio), ordem);
    }
    AbreRomaneio();
}

// ---- the load list of a step

void TAdicionaPedidoRomaneio::GravaOrdemCarregamento(double sequencialPedido, int ordemCarregamento) {
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("ordem_carregamento"), ptInput).SetAsInteger(ordemCarregamento);
    p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(sequencialPedido);
    Banco()->Execute(QStringLiteral("update /*PRG# 0231*/ kaldo_ven.pedido set ordem_carregamento = :ordem_carregamento\n"
                                    "where sequencial_pedido = :sequencial_pedido "),
                     &p);
}

// Takes the cost object from the order's category. It answers an empty string when the order has
// no category or the category has no cost object.
QString TAdicionaPedidoRomaneio::ObjetoCustoPedido(int sequencialPedido) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO\n"
                                   "  FROM KALDO_VEN.CATEGORIA_PEDIDO C,\n"
                                   "       KALDO_VEN.PEDIDO P\n"
                                   " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                   "   AND C.CODIGO_OBJETO_CUSTO         IS NOT NULL\n"
                                   "   AND P.SEQUENCIAL_PEDIDO           = :SEQUENCIAL_PEDIDO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(sequencialPedido);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Fills sequencial_romaneio with a new or an existing load list, or leaves by Abort. The new list
// copies company, issue date, region, cost object and freight from the current row of Q_Pedidos,
// so the caller must have placed the cursor first. romaneioCriado_ tells the caller which way was
// taken.
void TAdicionaPedidoRomaneio::CriaOuEscolheRomaneio() {
    romaneioCriado_ = false;
    TQuery frete;
    frete.SetDatabaseName(QStringLiteral("Data_Base"));
    QString modalidade = Q_Pedidos->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->AsString();
    // An order without a freight mode takes the company's default; if the company has no parameter
    // row, "0" is used.
    if (Q_Pedidos->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->IsNull()) {
        frete.SQL().SetText(QStringLiteral("SELECT %1 P.FRETE_PADRAO FROM KALDO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
                                .arg(prg_));
        frete.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Q_Pedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        frete.Open();
        modalidade = frete.IsEmpty() ? QStringLiteral("0") : frete.Fields()[0]->AsString();
    }
    TF_DigitacaoPedido& lista = Lista();
    TQuery* perm = lista.Q_VerificaPermissao;
    if (!perm->Active()) {
        perm->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        perm->Open();
    }
    // Users whose permission row has ALTERAR_PEDIDOS = 1 are asked and may choose an existing
    // list. For the others, including those without a permission row, a new list is created
    // without a question.
    bool criar = true;
    if (!perm->IsEmpty() && perm->FieldByName(QStringLiteral("ALTERAR_PEDIDOS"))->AsFloat() == 1)
        criar = MessageDlg(QStringLiteral("Deseja gerar um novo romaneio? "), mtConfirmation, mbYesNo) == mrYes;
    if (criar) {
        // The key is drawn from the sequence before the insert, so it is known here without
        // reading the new row back.
        const double chave = ProximoSequencial(QStringLiteral("Kaldo_Ven.SQ_Romaneio"));
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_ROMANEIO"), ptInput).SetAsFloat(chave);
        p.CreateParam(ftFloat, QStringLiteral("CODIGO_EMPRESA"), ptInput)
            .SetAsFloat(Q_Pedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        p.CreateParam(ftDateTime, QStringLiteral("DATA_SAIDA"), ptInput)
            .SetValue(Q_Pedidos->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsVariant());
        p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), ptInput)
            .SetValue(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->AsVariant());
        p.CreateParam(ftString, QStringLiteral("CODIGO_OBJETO_CUSTO"), ptInput)
            .SetAsString(ObjetoCustoPedido(static_cast<int>(Pedido(Q_Pedidos))));
        p.CreateParam(ftString, QStringLiteral("CODIGO_MODALIDADE_FRETE"), ptInput).SetAsString(modalidade);
        // The row starts with expedido 0 and the session user in usuario_visto.
        // AtualizaBotaoRomaneio and b_RomaneioClick search for exactly these two values, which
        // makes an unfinished list reachable again.
        Banco()->Execute(
            QStringLiteral("INSERT INTO %1 KALDO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,\n"
                           "       SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE, EXPEDIDO)\n"
                           "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, LOCALTIMESTAMP(0), :DATA_SAIDA,\n"
                           "        :SEQUENCIAL_REGIAO_VENDA, upper(session_user), :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE, 0)")
                .arg(prg_),
            &p);
        sequencial_romaneio = QString::number(static_cast<long long>(std::llround(chave)));
        romaneioCriado_ = true;
        return;
    }
    auto* dialogo = CreateForm<TF_DigitacaoPedidoSelecionaRomaneio>(this);
    F_DigitacaoPedidoSelecionaRomaneio = dialogo;
    // Frees the dialog on every way out, including the Abort calls below, which leave by
    // exception.
    struct Libera {
        TF_DigitacaoPedidoSelecionaRomaneio* d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    dialogo->ShowModal();
    if (dialogo->cancela) Abort();
    // Adiciona emptied sequencial_romaneio before this call, so the key checked here is the one
    // chosen in the dialog.
    ValidaRoteirizacao(sequencial_romaneio.toDouble());
    Q_Marchant->Close();
    Q_Marchant->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(sequencial_romaneio);
    Q_Marchant->Open();
    // A list that already holds a marchant order accepts no other. The key is cleared before the
    // message so that the refused list does not stay selected.
    if (Q_Marchant->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() > 0) {
        sequencial_romaneio.clear();
        MessageDlg(kMarchantUm, mtError, mbOKOnly);
        Abort();
    }
}

namespace {
// True just when the session user has an employee row whose flag is 1. Names are compared trimmed
// and in capitals, and a user without such a row gets false.
bool PodeAlterarIntegrado() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT PERMITE_ALTERAR_ROM_INTEGRADO   \n"
                                   "  FROM KALDO_RH.FUNCIONARIO  \n"
                                   " WHERE upper(trim(USERNAME)) = upper(session_user) "));
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsFloat() == 1;
}
} // namespace

// Stops the step with a message when the list was already integrated with a routing system and the
// user may not change such lists. The permission is read just for integrated lists, as && skips
// the second test otherwise. Abort raises a silent exception, so callers need no result to check.
void TAdicionaPedidoRomaneio::ValidaRoteirizacao(double sequencialRomaneio) {
    Q_VerificaRoteirizacao->Close();
    Q_VerificaRoteirizacao->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    Q_VerificaRoteirizacao->Open();
    if (Q_VerificaRoteirizacao->FieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO"))->AsInteger() == 1 &&
        !PodeAlterarIntegrado()) {
        MessageDlg(QStringLiteral("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
                                  "integrado no ") +
                       Q_VerificaRoteirizacao->FieldByName(QStringLiteral("ROTEIRIZADOR"))->AsString() +
                       QStringLiteral("! Verifique!"),
                   mtWarning, mbOKOnly);
        Abort();
    }
}

// Applies the same rule as ValidaRoteirizacao without a message, switching all six move buttons
// together. It has to run after AbreRomaneio, because opening the list sets some of these buttons
// itself and would undo the choice.
void TAdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(double sequencialRomaneio) {
    Q_VerificaRoteirizacao->Close();
    Q_VerificaRoteirizacao->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    Q_VerificaRoteirizacao->Open();
    const bool bloqueia = Q_VerificaRoteirizacao->FieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO"))->AsInteger() == 1 &&
                          !PodeAlterarIntegrado();
    for (TSpeedButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce})
        b->SetEnabled(!bloqueia);
}

// The button that reopens a list is shown just while the session user has one with expedido = 0.
// It is refreshed whenever a list may have been created, sent or deleted.
void TAdicionaPedidoRomaneio::AtualizaBotaoRomaneio() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT %1 1 FROM kaldo_ven.romaneio WHERE usuario_visto = upper(session_user) AND expedido = 0")
                        .arg(prg_));
    q.Open();
    b_Romaneio->SetEnabled(!q.IsEmpty());
    b_Romaneio->SetVisible(!q.IsEmpty());
}

void TAdicionaPedidoRomaneio::b_RomaneioClick(TObject*) {
    // The search form is created at first use and kept by Application, so later clicks reuse it.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT %1 sequencial_romaneio \"Romaneio\", data \"Data\" FROM KALDO_VEN.ROMANEIO\n"
                       "WHERE usuario_visto = upper(session_user) AND expedido = 0").arg(prg_),
        1, 1, 1, pgWordSearch);
    if (v.isNull() || v.toString().isEmpty()) return;
    const double chave = v.toDouble();
    // The check comes before sequencial_romaneio is changed: a refused choice leaves the list now
    // on screen as the current one.
    ValidaRoteirizacao(chave);
    sequencial_romaneio = QString::number(static_cast<long long>(std::llround(chave)));
    // Marks a list that existed before. Adiciona then gives new orders numbers after the highest
    // one and skips the renumbering by position that it does for a list built on this screen.
    if (carregamento_) existe_romaneio = true;
    AbreRomaneio();
    GroupBox2->SetCaption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
    HabilitaBotoesRoteirizacao(chave);
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
}

// Assigns the orders one by one and returns how many went in; incluidos_ receives their keys. An
// order no longer in the grid or refused by the client check is skipped and counted nowhere, while
// perdidos_ counts those whose update changed no row. Of three orders, one refused and one taken
// elsewhere, the result is 1 with perdidos_ 1.
int TAdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<double>& pedidos, const std::vector<int>& ordens,
                                                   double sequencialRomaneio) {
    TF_DigitacaoPedido& lista = Lista();
    int incluidos = 0;
    perdidos_ = 0;
    incluidos_.clear();
    for (size_t i = 0; i < pedidos.size(); ++i) {
        // Placing the cursor on the order is needed because the client and company for the check
        // are read from the current row.
        if (!Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedidos[i]))) continue;
        if (!lista.validaClienteInadimplenteRomaneio(Q_Pedidos->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat(),
                                                     Q_Pedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()))
            continue;
        // Position i of `ordens` belongs to position i of `pedidos`. A missing entry or a 0 means
        // that the loading order is not written and the order keeps the value it has.
        const int ordemPedido = i < ordens.size() ? ordens[i] : 0;
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(sequencialRomaneio);
        p.CreateParam(ftString, QStringLiteral("usuario_inclusao_romaneio"), ptInput).SetAsString(lista.usuarioInclusaoRomaneio);
        p.CreateParam(ftDateTime, QStringLiteral("data_inclusao_romaneio"), ptInput).SetAsDateTime(lista.dataInclusaoRomaneio);
        p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(pedidos[i]);
        QString set = QStringLiteral("update /*PRG# 0231*/ kaldo_ven.pedido set \n"
                                     "       sequencial_romaneio = :sequencial_romaneio,\n"
                                     "       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,\n"
                                     "       data_inclusao_romaneio = :data_inclusao_romaneio\n");
        if (ordemPedido > 0) {
            set += QStringLiteral("     , ordem_carregamento = :ordem_carregamento\n");
            p.CreateParam(ftFloat, QStringLiteral("ordem_carregamento"), ptInput).SetAsInteger(ordemPedido);
        }
        // Only while the order is still free: another workstation may have taken it since the grid opened.
        set += QStringLiteral("where sequencial_pedido = :sequencial_pedido\n  and sequencial_romaneio is null");
        // Exactly one changed row shows that this step won the order. The test and the assignment
        // are one statement, so two workstations cannot both take the same order.
        if (Banco()->Execute(set, &p) == 1) {
            ++incluidos;
            incluidos_.push_back(pedidos[i]);
        } else {
            ++perdidos_;
        }
    }
    return incluidos;
}

// ---- moving orders

void TAdicionaPedidoRomaneio::Adiciona(bool todos) {
    clausula_in.clear();
    count = 0;
    if (!todos && DBGrid1->SelectedRows()->Count() == 0) {
        MessageDlg(kSelecione, mtError, mbOKOnly);
        Abort();
    }
    if (todos && carregamento_ && !Q_Pedidos->IsEmpty() &&
        Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT"))->AsFloat() > 1) {
        MessageDlg(kMarchantUm, mtError, mbOKOnly);
        Abort();
    }
    // "All" means the orders that are free now, so the grid is read again first. A selection is
    // taken from the rows as they stand on screen.
    if (todos) ReabrePedidos();
    // The chosen rows in grid order, marchant ones apart.
    std::vector<double> normais, marchants;
    int total = 0;
    // The loop moves the cursor through the whole grid, so the user's row is remembered and the
    // controls are paused meanwhile.
    TBookmark lembrada = Q_Pedidos->GetBookmark();
    Q_Pedidos->DisableControls();
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
        if (!todos && !DBGrid1->SelectedRows()->CurrentRowSelected()) continue;
        ++total;
        (Marchant(Q_Pedidos) ? marchants : normais).push_back(Pedido(Q_Pedidos));
    }
    // The cursor's place matters from here on: a new list copies its data from the current row,
    // and lembradaMarchant looks at it too. "All" uses the first row, a selection the row where
    // the user stood.
    if (todos) Q_Pedidos->First();
    else Q_Pedidos->GotoBookmark(lembrada);
    Q_Pedidos->EnableControls();
    // An empty grid ends the step quietly here, before any list is created. The controls have
    // already been enabled again.
    if (total == 0) return;
    lembrada = Q_Pedidos->GetBookmark();
    const bool lembradaMarchant = Marchant(Q_Pedidos);
    // Each key is followed by a comma and a space, so orders 101 and 205 read "101, 205, não serão
    // incluidos" in the message below.
    const QString textoMarchant = [&] {
        QString s;
        for (double m : marchants) s += QString::number(static_cast<long long>(std::llround(m))) + QStringLiteral(", ");
        return s;
    }();
    const QString infoMarchant = QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do "
                                                "tipo Marchant! Os pedidos: ") +
                                 textoMarchant + QStringLiteral("não serão incluidos no romaneio!");

    // For a selection with loading order a marchant order must travel alone: one marchant as the
    // whole selection passes, while one marchant plus a normal order, or two marchants, is
    // refused.
    if (carregamento_ && !todos && (marchants.size() > 1 || (marchants.size() == 1 && total > 1))) {
        MessageDlg(kMarchantUm, mtError, mbOKOnly);
        Abort();
    }
    // Read once, before anything below opens the list. The numbering and the renumbering further
    // down still need to know how the step began.
    const bool naTela = Q_Pedido_Romaneio->Active();
    std::vector<double> lote;
    if (!naTela) {
        sequencial_romaneio.clear();
        if (!carregamento_) {
            // Without loading order, several marchants alone are refused, and in a mixed batch
            // they are left out with a notice. Three normal and two marchant orders give a batch
            // of three; a single marchant alone becomes the batch and gets its own list.
            if (marchants.size() > 1 && normais.empty()) {
                MessageDlg(kMarchantUm, mtError, mbOKOnly);
                Abort();
            }
            if (!marchants.empty() && !normais.empty()) MessageDlg(infoMarchant, mtInformation, mbOKOnly);
            lote = normais.empty() ? marchants : normais;
        } else {
            // With loading order both kinds go in, the marchants last. A mixed selection was
            // refused above, so the two parts meet just when all orders are added.
            lote = normais;
            lote.insert(lote.end(), marchants.begin(), marchants.end());
        }
        CriaOuEscolheRomaneio();
        GroupBox2->SetCaption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
    } else {
        // The first row's MARCHANT value answers for the whole list already on screen.
        Q_Pedido_Romaneio->First();
        const bool temMarchant = Q_Pedido_Romaneio->FieldByName(QStringLiteral("MARCHANT"))->AsFloat() > 0;
        if (carregamento_) {
            // ">>" has its marchant stop before the grid is reopened, none here.
            if (!todos && temMarchant &&
                Q_Pedidos->FieldByName(QStringLiteral("COMPOSICAO"))->AsString() == QStringLiteral("R")) {
                MessageDlg(QStringLiteral("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "),
                           mtInformation, mbOKOnly);
                Abort();
            }
            lote = normais;
            lote.insert(lote.end(), marchants.begin(), marchants.end());
        } else {
            if (temMarchant) {
                MessageDlg(QStringLiteral("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "),
                           mtInformation, mbOKOnly);
                Abort();
            }
            if (lembradaMarchant) {
                MessageDlg(infoMarchant, mtInformation, mbOKOnly);
                if (normais.empty()) Abort();
            }
            lote = normais;
        }
    }
    const double chave = sequencial_romaneio.toDouble();
    // True just when this step inserted the list. A chosen or already open list must not be
    // deleted or dropped from the screen by the failure paths below.
    const bool criado = !naTela && romaneioCriado_;
    try {
        // Taken before any order is assigned, so it is the highest number of the orders that were
        // already in the list.
        ordem_carregamento = MaiorOrdem();
        sequencialPedidosIncluir = lote;
        count = static_cast<int>(lote.size());
        clausula_in = Chaves(lote);
        // Loading orders after the highest one, each written with its assignment;
        // on the loading-order screen a selected batch shares one: the highest
        // plus the batch size ("all" into a list on screen goes one by one).
        std::vector<int> ordens;
        // ">>" onto a list on screen: the orders that went in follow the
        // highest loading order, one after the other; the others keep theirs.
        const bool seguemUltima = todos && naTela && !existe_romaneio && !carregamento_;
        const bool numera = (existe_romaneio || carregamento_ || naTela) && !seguemUltima;
        const bool mesmaOrdem = carregamento_ && !(todos && naTela);
        // With 4 as the highest number and a batch of three, the shared form gives 7, 7, 7 and the
        // other gives 5, 6, 7. A 0 leaves the loading order unwritten, for the cases that are
        // numbered after the assignment.
        for (size_t i = 0; i < lote.size(); ++i)
            ordens.push_back(!numera       ? 0
                             : mesmaOrdem ? ordem_carregamento + static_cast<int>(lote.size())
                                          : ordem_carregamento + static_cast<int>(i) + 1);
        // Runs before the first update, so an exception from it leaves every order of the batch
        // unassigned.
        ValidaLote(lote, chave);
        const int incluidos = IncluiPedidosRomaneio(lote, ordens, chave);
        if (seguemUltima) {
            // Counts just the orders that went in, so those lost or refused leave no gap: after 4,
            // two included orders get 5 and 6.
            int proxima = ordem_carregamento;
            for (double pedido : incluidos_) GravaOrdemCarregamento(pedido, ++proxima);
        }
        ordem_carregamento += count;
        if (criado && incluidos == 0 && perdidos_ > 0) {
            // Every order went to another load list meanwhile: the new one is not left behind empty.
            ExcluiRomaneioVazio();
            // The key may be cleared just after ExcluiRomaneioVazio, which reads it to know which
            // list to delete.
            sequencial_romaneio.clear();
            ReabrePedidos();
            FechaRomaneio();
            return;
        }
    } catch (...) {
        // A list created by the step stays in the database, empty, whatever stopped the step.
        if (criado) {
            // With the key cleared, the next add starts from a new choice. The button refreshed
            // here lets the user open the list that was left. The exception then goes on, so Abort
            // stays silent and other errors are shown.
            sequencial_romaneio.clear();
            GroupBox2->SetCaption(QStringLiteral("Romaneio"));
            AtualizaBotaoRomaneio();
        }
        throw;
    }
    ReabrePedidos();
    AbreRomaneio();
    // A list that was not on screen before the step is numbered by position, replacing the
    // provisional numbers that the batch received.
    if (!existe_romaneio && !naTela) RenumeraPorPosicao();
    else if (!existe_romaneio && naTela && !carregamento_ && !todos) {
        RenumeraPorPosicao();
        Q_Pedido_Romaneio->Last();
    } else if (!existe_romaneio && naTela && carregamento_ && !todos) {
        // A list built on this screen: the batch takes the number of orders it now holds.
        ordem = Q_Pedido_Romaneio->RecordCount();
        // With four orders before and three added, all three get 7. The condition on
        // sequencial_romaneio leaves alone the orders of the batch that did not get into this
        // list.
        for (double pedido : lote) {
            TParams p;
            p.CreateParam(ftFloat, QStringLiteral("ordem_carregamento"), ptInput).SetAsInteger(ordem);
            p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(pedido);
            p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(chave);
            Banco()->Execute(QStringLiteral("update /*PRG# 6544*/ kaldo_ven.pedido set ordem_carregamento = :ordem_carregamento\n"
                                            " where sequencial_pedido = :sequencial_pedido\n"
                                            "   and sequencial_romaneio = :sequencial_romaneio"),
                             &p);
        }
        AbreRomaneio();
    }
    // Must follow the last reopening that changes the content, since it adds up the rows of the
    // open list. It also moves the cursor to the end, which the code below corrects.
    MostraPeso();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
    if (!todos) AbreRomaneio();
    // Adding to a list already on the loading-order screen ends on its last row.
    if (carregamento_ && naTela && Q_Pedido_Romaneio->Active()) Q_Pedido_Romaneio->Last();
    AtualizaQuantidade();
}

// Does nothing in this class. Adiciona calls it with the batch and the list key as the place where
// a batch can be refused before it is written.
void TAdicionaPedidoRomaneio::ValidaLote(const std::vector<double>&, double) {}

// Deletes the current list if no order points to it any more and it belongs to the session user.
// The variant with loading order also requires that no ITEM_ROMANEIO row exists. When a condition
// fails the statement deletes nothing and gives no error. sequencial_romaneio must still hold the
// key.
void TAdicionaPedidoRomaneio::ExcluiRomaneioVazio() {
    TParams p;
    p.CreateParam(ftString, QStringLiteral("sequencial_romaneio"), ptInput).SetAsString(sequencial_romaneio);
    if (carregamento_)
        Banco()->Execute(QStringLiteral(
                             "delete /*PRG# 6544*/ from kaldo_ven.romaneio r\n"
                             " where not exists (select 1 from kaldo_ven.pedido where sequencial_romaneio = r.sequencial_romaneio)\n"
                             "   and not exists (select 1 from kaldo_ven.item_romaneio where sequencial_romaneio = r.sequencial_romaneio)\n"
                             "   and r.sequencial_romaneio = :sequencial_romaneio\n"
                             "   and r.usuario_visto = upper(session_user)"),
                         &p);
    else
        Banco()->Execute(QStringLiteral(
                             "delete /*PRG# 0231*/ from kaldo_ven.romaneio r\n"
                             " where not exists (select 1 from kaldo_ven.pedido where sequencial_romaneio = r.sequencial_romaneio)\n"
                             "   and usuario_visto = upper(session_user)\n"
                             "   and r.sequencial_romaneio = :sequencial_romaneio"),
                         &p);
}

void TAdicionaPedidoRomaneio::b_AdicionaClick(TObject*) { Adiciona(false); }
void TAdicionaPedidoRomaneio::b_Adiciona_TodosClick(TObject*) { Adiciona(true); }
void TAdicionaPedidoRomaneio::b_RemoveClick(TObject*) { Remove(false); }
void TAdicionaPedidoRomaneio::b_Remove_TodosClick(TObject*) { Remove(true); }

// Takes the selected orders, or all, out of the list. The keys are collected and checked first and
// freed by a single update, so one invoiced order stops the removal before anything is changed.
void TAdicionaPedidoRomaneio::Remove(bool todos) {
    clausula_in.clear();
    // The variant without loading order passes its keys through the table kaldo.clausula_in under
    // key 0. It is emptied before use, before an abort and at the end, so that no key of one
    // removal reaches the next.
    if (!carregamento_) LimpaClausulaIn(0);
    if (!Q_Pedido_Romaneio->Active()) return;
    if (!todos && DBGrid2->SelectedRows()->Count() == 0) {
        MessageDlg(kSelecione, mtError, mbOKOnly);
        Abort();
    }
    std::vector<double> chaves;
    Q_Pedido_Romaneio->DisableControls();
    for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next()) {
        bool escolhida = todos || DBGrid2->SelectedRows()->CurrentRowSelected();
        // "<<" on the screen with loading order spares the orders with lot rows.
        if (todos && carregamento_ && Q_Pedido_Romaneio->FieldByName(QStringLiteral("QDTE_EXPEDIDO"))->AsFloat() != 0)
            escolhida = false;
        if (!escolhida) continue;
        // Situation 'F' marks an invoiced order. The controls are enabled before the message
        // because Abort leaves the loop by exception and would skip the normal call below.
        if (Q_Pedido_Romaneio->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("F")) {
            Q_Pedido_Romaneio->EnableControls();
            if (!carregamento_) LimpaClausulaIn(0);
            MessageDlg(QStringLiteral("Operação não Permitida! O Pedido (") +
                           QString::number(static_cast<long long>(std::llround(Pedido(Q_Pedido_Romaneio)))) +
                           QStringLiteral("), está Faturado!"),
                       mtError, mbOKOnly);
            Abort();
        }
        chaves.push_back(Pedido(Q_Pedido_Romaneio));
    }
    Q_Pedido_Romaneio->EnableControls();
    TParams p;
    // The cleared parameter is sent as null, which frees the order. IncluiPedidosRomaneio accepts
    // just orders whose sequencial_romaneio is null, so this value is what makes them available
    // again.
    p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).Clear();
    if (carregamento_) {
        clausula_in = Chaves(chaves);
        p.CreateParam(ftString, QStringLiteral("KEYS"), ptInput).SetAsString(Vetor(chaves));
        Banco()->Execute(QStringLiteral("update /*PRG# 6544*/ kaldo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,\n"
                                        "ordem_carregamento = 0\n"
                                        "where sequencial_pedido = ANY(CAST(:KEYS AS numeric[]))"),
                         &p);
    } else {
        for (double c : chaves) InsereClausulaIn(0, Variant(c));
        Banco()->Execute(QStringLiteral("update /*PRG# 0231*/ kaldo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,\n"
                                        "ordem_carregamento = 0\n"
                                        "where sequencial_pedido in (select numero from kaldo.clausula_in where chave = 0)"),
                         &p);
    }
    // Both grids are read again: the freed orders can return on the left and disappear on the
    // right. The tests that follow depend on the list being fresh.
    ReabrePedidos();
    AbreRomaneio();
    if (!Q_Pedido_Romaneio->IsEmpty() && !todos) {
        MostraPeso();
        // Removing from the middle leaves holes in the loading numbers, so the remaining orders
        // are renumbered. It comes after MostraPeso because it reopens the list and so brings the
        // cursor back from the end.
        RenumeraPorPosicao();
        Q_Pedido_RomaneioAfterScroll(Q_Pedido_Romaneio);
    } else {
        // An emptied list is deleted; one that still holds spared orders after "<<" stays in the
        // database. In both cases the list leaves the screen.
        if (Q_Pedido_Romaneio->IsEmpty()) ExcluiRomaneioVazio();
        FechaRomaneio();
    }
    if (!carregamento_) LimpaClausulaIn(0);
}

// The database function moves the order one step and keeps the numbers of the list consistent with
// it, so nothing is calculated here. ReposicionaRegistro then returns to the same order, which
// lets repeated clicks carry it further up.
void TAdicionaPedidoRomaneio::b_SobeClick(TObject*) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_ROMANEIO"), ptInput)
        .SetAsFloat(Q_Pedido_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_PEDIDO"), ptInput).SetAsFloat(Pedido(Q_Pedido_Romaneio));
    Banco()->Execute(QStringLiteral("SELECT KALDO_VEN_PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO)"), &p);
    if (Banco()->InTransaction()) Banco()->CommitPoint();
    ReposicionaRegistro();
}

// The counterpart of b_SobeClick, with the function that delays the order; the cursor stays on the
// moved order here too.
void TAdicionaPedidoRomaneio::b_DesceClick(TObject*) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_ROMANEIO"), ptInput)
        .SetAsFloat(Q_Pedido_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_PEDIDO"), ptInput).SetAsFloat(Pedido(Q_Pedido_Romaneio));
    Banco()->Execute(QStringLiteral("SELECT KALDO_VEN_PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO)"), &p);
    if (Banco()->InTransaction()) Banco()->CommitPoint();
    ReposicionaRegistro();
}

// ---- sending

void TAdicionaPedidoRomaneio::b_EnviarClick(TObject*) {
    auto* tela = dynamic_cast<TF_AdicionaPedidoRomaneio*>(this);
    if (tela) tela->Q_Inverte_Ordem->Close();
    TF_DigitacaoPedido& lista = Lista();
    const double chave = sequencial_romaneio.toDouble();
    if (!lista.ValidaTipoFretePedidoRomaneio(chave)) Abort();
    {
        auto* sefaz = CreateForm<TF_ExpedicaoNovoConsultaClienteSefaz>(this);
        struct Libera {
            TF_ExpedicaoNovoConsultaClienteSefaz* d;
            ~Libera() { d->Free(); }
        } libera{sefaz};
        // The key is read from the open list where there is one, with sequencial_romaneio as the
        // fallback.
        sefaz->gerenciaConsultaClienteSefaz(
            Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()
                ? Q_Pedido_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat()
                : chave);
        if (sefaz->bloqueado) {
            MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + sequencial_romaneio +
                           QStringLiteral(") possui Cliente(s) Bloqueado(s). \r") + sefaz->sMsg,
                       mtError, mbOKOnly);
            Abort();
        }
        // Orders that could not be consulted do not block by themselves: the user must agree and
        // validarPedidosSemConsulta must accept them. Either refusal ends the sending with nothing
        // written.
        if (sefaz->qtdeNaoConsultado > 0) {
            if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                          "Romaneio para Expedição?"),
                           mtConfirmation, mbYesNo) != mrYes)
                Abort();
            if (!sefaz->validarPedidosSemConsulta()) Abort();
        }
    }
    TDatabase* banco = Banco();
    // Starts a transaction just when none is running, since the reversal and the mark must take
    // effect together.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        // `tela` is null in the variant with loading order, which therefore sends the numbers
        // exactly as they were arranged on screen.
        if (tela) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral("select /*PRG# 0231*/ utiliza_ordem_entrega\n"
                                           "  from kaldo_ven.parametros where codigo_empresa = :codigo_empresa"));
            q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaLista());
            q.Open();
            if (q.IsEmpty()) {
                // The rollback comes before the message so that no transaction waits for the user.
                // The Abort that follows passes through the catch below, where InTransaction then
                // prevents a second rollback.
                if (propria && banco->InTransaction()) banco->Rollback();
                MessageDlg(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de "
                                          "parâmetros de vendas. "),
                           mtWarning, mbOKOnly);
                Abort();
            }
            // The value 1 asks for the reversed order; with any other value the list is sent with
            // its numbers unchanged.
            if (q.Fields()[0]->AsFloat() == 1) {
                tela->Q_Inverte_Ordem->ParamByName(QStringLiteral("p_sequencial_romaneio")).SetAsFloat(chave);
                tela->Q_Inverte_Ordem->ExecSQL();
            }
        }
        TParams p;
        p.CreateParam(ftString, QStringLiteral("observacoes"), ptInput).SetAsString(Edit1->Text());
        p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(chave);
        // Setting expedido to 1 is what sends the list. From then on it no longer matches the
        // search for open lists, so the button that reopens lists does not offer it.
        banco->Execute(QStringLiteral(" update /*PRG# 0231*/ kaldo_ven.romaneio set expedido = 1, \n"
                                      "observacoes = :observacoes\n"
                                      " where sequencial_romaneio = :sequencial_romaneio"),
                       &p);
        if (banco->InTransaction()) banco->Commit();
    } catch (...) {
        if (banco->InTransaction()) banco->Rollback();
        throw;
    }
    // Reached just after a successful commit: a failure leaves the list, the notes and the key on
    // screen for another try.
    Q_Pedido_Romaneio->Close();
    FechaRomaneio();
    Edit1->SetText(QString());
    sequencial_romaneio.clear();
}

// ---- the screen without loading order

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner) : TAdicionaPedidoRomaneio(owner, false) {
    SetName(QStringLiteral("F_AdicionaPedidoRomaneio"));
    SetCaption(QStringLiteral("Adiciona Pedido ao Romaneio"));
    chkMeusPedidos = Make<TCheckBox>(this, this, QStringLiteral("chkMeusPedidos"), {400, 46, 190, 17});
    chkMeusPedidos->SetCaption(QStringLiteral("Visualizar Somente  meus Pedidos"));
    chkMeusPedidos->OnClick = Method(this, &TF_AdicionaPedidoRomaneio::chkMeusPedidosClick);
    // Sends the load list with its loading order reversed: the order loaded last is delivered first.
    Q_Inverte_Ordem = Make<TQuery>(this, QStringLiteral("Q_Inverte_Ordem"));
    Q_Inverte_Ordem->SetDatabaseName(QStringLiteral("Data_Base"));
    // Numbers the list from 1 by descending loading order: 1, 2, 3 become 3, 2, 1. Equal numbers
    // are separated by the order key, so 1, 1, 2 ends as 2, 3 for the pair and 1 for the last. The
    // subquery ranks the old values, so rows already updated do not disturb the ranking.
    Q_Inverte_Ordem->SQL().SetText(QStringLiteral(
        "UPDATE /*PRG# 0231*/ KALDO_VEN.PEDIDO P SET ORDEM_CARREGAMENTO = N.ORDEM\n"
        "  FROM (SELECT SEQUENCIAL_PEDIDO,\n"
        "               ROW_NUMBER() OVER (ORDER BY ORDEM_CARREGAMENTO DESC, SEQUENCIAL_PEDIDO) ORDEM\n"
        "          FROM KALDO_VEN.PEDIDO\n"
        "         WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio) N\n"
        " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"));
    OnShow = Method(this, &TF_AdicionaPedidoRomaneio::FormShow);
    OnClose = Method(this, &TF_AdicionaPedidoRomaneio::FormClose);
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() {
    // Compares first, so that destroying one instance does not clear the pointer to another.
    if (F_AdicionaPedidoRomaneio == this) F_AdicionaPedidoRomaneio = nullptr;
}

// Chooses the query, binds it, opens it and then applies the user's permission to the check box.
// The permission query is read after Q_Pedidos has been opened because Q_PedidosBeforeOpen is what
// opens it.
void TF_AdicionaPedidoRomaneio::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select max(1) filtrar_por_pedido from kaldo.clausula_in where chave = 2 "));
    q.Open();
    // max(1) gives 1 when the key table has a row under key 2 and null when it has none. A row
    // there switches the date condition off (0); without one the orders are limited by date (1).
    filtrarData_ = q.Fields()[0]->AsInteger() == 1 ? 0 : 1;
    MostraTela();
    AtribuiParametrosPedidos();
    Q_Pedidos->ParamByName(QStringLiteral("FILTRAR_DATA")).SetAsInteger(filtrarData_);
    Q_Pedidos->Open();
    AtualizaBotaoRomaneio();
    TQuery* perm = Lista().Q_VerificaPermissao;
    const bool meus = !perm->IsEmpty() && perm->FieldByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))->AsFloat() == 1;
    // A user limited to their own orders gets the box checked and locked, and the grid is read
    // again with that limit. Without a permission row the box stays free and unchecked.
    if (!meus) {
        chkMeusPedidos->SetChecked(false);
        chkMeusPedidos->SetEnabled(true);
    } else {
        chkMeusPedidos->SetChecked(true);
        chkMeusPedidosClick(this);
        chkMeusPedidos->SetEnabled(false);
    }
    EDT_DataInicial->SetEnabled(CHK_FiltroData->Checked());
    EDT_DataFinal->SetEnabled(CHK_FiltroData->Checked());
    B_Filtrar->SetEnabled(CHK_FiltroData->Checked());
    rdgNomeSocialRazaoSocialPropertiesChange(this);
    AjustaLayout();
}

// Puts the base text back and reopens, which drops a date filter or a sort in the text. The state
// of the box is not read here; Q_PedidosBeforeOpen puts it into the parameter during Open.
void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TObject*) {
    Q_Pedidos->Close();
    Q_Pedidos->SQL().SetText(FSQLRomaneio);
    AtribuiParametrosPedidos();
    Q_Pedidos->ParamByName(QStringLiteral("FILTRAR_DATA")).SetAsInteger(filtrarData_);
    Q_Pedidos->Open();
    AtualizaBotaoRomaneio();
}

// A list still on screen must be settled before the window closes: yes sends it, no takes its
// orders out. With no list or an empty one the window closes without a question.
void TF_AdicionaPedidoRomaneio::FormClose(TObject*, TCloseAction& Action) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    const bool enviar =
        MessageDlg(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), mtConfirmation, mbYesNo) == mrYes;
    try {
        if (enviar) b_EnviarClick(this);
        else b_Remove_TodosClick(this);
    } catch (const EAbort&) {
        Action = caNone;
    } catch (...) {
        Action = caNone;
        throw;
    }
}

} // namespace kaldo
