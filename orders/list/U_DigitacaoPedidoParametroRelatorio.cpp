/*
 * Prints or previews the sales orders held by Q_Pedidos, either as one of the band reports or as
 * plain text lines through RDprint1. The constructor builds the queries and then the reports; both
 * buttons lead to B_ImprimeClick, which reopens the orders, picks the layout and hands over to
 * Executa or ImprimeMatricial. Q_ItemPedido holds the items of one order at a time, so AbreItens
 * has to run for each order before its items are printed. vQtdePedidos counts orders for the
 * two-per-page format in both kinds of output. A finished print calls MarcaImpressos; a preview
 * does not.
 */
#include "orders/list/U_DigitacaoPedidoParametroRelatorio.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/list/U_DigitacaoPedidoParametroRelatorio_SQL.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPreview.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QImage>

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sq = sql_pedido_relatorio;

TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

const QString kTitulo = QStringLiteral("Impressão de Pedidos");
const QString kDivergencia =
    QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");
// The 0 says the text to be masked comes without the punctuation, which is why Cnpj() passes bare
// digits: 12345678901234 becomes 12.345.678/9012-34.
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;0;_");

// These values choose the layout inside CriaRelatorio and are not RadioGroup1 indexes: index 1
// there is the text printout, and kModeloB is chosen by the order's own print model.
enum Modelo { kVenda, kModeloB, kDistribuicao };

// Only prepares the query. Opening it is left to the callers, once parameters and filter are set.
TQuery* Consulta(TComponent* dono, const QString& nome, const char* texto) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TReportLabel* Rotulo(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito = true,
                     double tamanho = 8, TTextAlign alinha = TTextAlign::Left) {
    return RotuloArial(b, texto, l, t, w, negrito, tamanho, alinha);
}

// Names the element after its column and returns it so that the caller can go on to change it. An
// element that is searched for later, such as the unit price, gets a name of its own from the
// caller.
TReportDBText* Campo(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w,
                     const QString& formato = QString(), TTextAlign alinha = TTextAlign::Left) {
    auto* c = new TReportDBText(b);
    c->SetName(QStringLiteral("txt") + QString::fromLatin1(campo));
    c->SetDataSet(ds);
    c->SetDataField(QString::fromLatin1(campo));
    c->SetDisplayFormat(formato);
    c->SetBounds(l, t, w, 4);
    c->SetAlignment(alinha);
    c->Font().Name = QStringLiteral("Arial");
    c->Font().Size = 8;
    return c;
}

void Linha(TReportContainer* b, double t, double w) {
    auto* s = new TReportShape(b);
    s->SetShape(TShapeKind::HorLine);
    s->SetBounds(0, t, w, 1);
}

// A CNPJ of 14 digits under the report's mask; any other text as it is.
QString Cnpj(const QString& texto) {
    // Only the digits are counted, so a number that already has its punctuation is masked again to
    // the same form. A number with 11 digits, or an empty text, comes back untouched.
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d.size() == 14 ? FormatMaskText(kMascaraCnpj, d) : texto;
}

QString Corta(const QString& s, int n) { return s.left(n); }

} // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* owner)
    : TF_Print_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoParametroRelatorio"));
    SetCaption(kTitulo);
    SetPosition(poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(250);

    Label1 = Make<TLabel>(this, QStringLiteral("Label1"));
    Label1->SetParent(this);
    Label1->SetCaption(QStringLiteral("Empresa"));
    Label1->SetBounds(12, 48, 60, 15);
    Label2 = Make<TLabel>(this, QStringLiteral("Label2"));
    Label2->SetParent(this);
    Label2->SetBounds(12, 64, 396, 15);
    RadioGroup1 = Make<TRadioGroup>(this, QStringLiteral("RadioGroup1"));
    RadioGroup1->SetParent(this);
    RadioGroup1->SetCaption(QStringLiteral("Layout"));
    RadioGroup1->SetBounds(12, 88, 196, 96);
    // The order of these lines is what the rest of the form tests: 0 and 2 are band reports, 1 is
    // the text printout.
    RadioGroup1->Items()->SetText(QStringLiteral("Venda\nVenda (Matricial)\nDistribuição"));
    RadioGroup1->SetItemIndex(0);
    RadioGroup2 = Make<TRadioGroup>(this, QStringLiteral("RadioGroup2"));
    RadioGroup2->SetParent(this);
    RadioGroup2->SetCaption(QStringLiteral("Formato Página"));
    RadioGroup2->SetBounds(212, 88, 196, 96);
    // Index 0 lets orders follow one another, 1 gives each order a page and 2 puts two on a page.
    // ReportBeforePrint, GroupHeaderAfterPrint and ImprimeMatricial all test these numbers.
    RadioGroup2->Items()->SetText(QStringLiteral("Contínuo\nUm por Página\nDois por Página"));
    RadioGroup2->SetItemIndex(0);
    CheckBox2 = Make<TCheckBox>(this, QStringLiteral("CheckBox2"));
    CheckBox2->SetParent(this);
    CheckBox2->SetCaption(QStringLiteral("Somente Pedidos não Impressos"));
    CheckBox2->SetBounds(12, 196, 300, 17);
    RadioGroup1->OnClick = Method(this, &TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click);
    RadioGroup2->OnClick = Method(this, &TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click);

    // The queries must exist before CriaRelatorio runs, because it stores their pointers in the
    // reports and their fields.
    Q_Pedidos = Consulta(this, QStringLiteral("Q_Pedidos"), sq::kPedidos);
    Q_ItemPedido = Consulta(this, QStringLiteral("Q_ItemPedido"), sq::kItemPedido);
    Q_Pedido_Impresso = Consulta(this, QStringLiteral("Q_Pedido_Impresso"), sq::kPedidoImpresso);

    // ImprimePedidoMatricial counts on the 80 columns set here when it aligns text to the right.
    // The line count is only a start value: ImprimeMatricial sets it to 33 or 66 for each run.
    RDprint1 = Make<TRDprint>(this, QStringLiteral("RDprint1"));
    RDprint1->SetPortaComunicacao(QStringLiteral("LPT1"));
    RDprint1->SetTamanhoQteColunas(80);
    RDprint1->SetTamanhoQteLinhas(33);
    RDprint1->SetTamanhoQteLPP(Seis);
    RDprint1->SetFonteTamanhoPadrao(S10cpp);
    RDprint1->SetOrientacao(poPortrait);
    RDprint1->SetAcentuacao(Transliterate);
    RDprint1->SetMostrarProgresso(true);

    CriaRelatorio(Report1, QStringLiteral("Report1"), kVenda);
    CriaRelatorio(RepModeloB, QStringLiteral("RepModeloB"), kModeloB);
    CriaRelatorio(Report2, QStringLiteral("Report2"), kDistribuicao);
    // Model "B" may go into a file in place of the printer.
    RepModeloB->SetAllowPrintToFile(true);

    // Both buttons share one handler, which tells print from preview by comparing its sender with
    // B_Imprime.
    B_Visualiza->OnClick = Method(this, &TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick);
    B_Imprime->OnClick = Method(this, &TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick);
    OnShow = Method(this, &TF_DigitacaoPedidoParametroRelatorio::FormShow);
}

// Builds one complete report and stores it in the member passed by reference. The frame is common
// to the three models: page header, a group for each order, items in a child report and page
// footer; modelo decides the fields, columns and captions. The bands keep handlers that read
// Q_Pedidos and Q_ItemPedido while printing, so both queries must live as long as the report.
void TF_DigitacaoPedidoParametroRelatorio::CriaRelatorio(TReport*& r, const QString& nome, int modelo) {
    TQuery* p = Q_Pedidos;
    TQuery* it = Q_ItemPedido;
    r = new TReport(this);
    r->SetName(nome);
    r->SetTitle(kTitulo);
    r->SetDataSet(p);
    r->SetMargins(8, 8, 8, 8);
    r->BeforePrint = [this](TReportBody* s) { ReportBeforePrint(s); };
    r->OnPrinted = [this](TReport*) { MarcaImpressos(); };
    // Read after the margins are set, since right edges are worked out from it. The page title
    // starts at 40 and is w - 80 wide, so it ends at w - 40 and stays centred for whatever width
    // the paper gives.
    const double w = r->PrintableWidth();

    auto* cabecalho = new TReportBand(r, TBandKind::PageHeader);
    cabecalho->SetName(QStringLiteral("ppHeaderBand_") + nome);
    cabecalho->SetHeight(18);
    auto* logo = new TReportImage(cabecalho);
    logo->SetBounds(0, 0, 30, 16);
    logo->SetStretch(true);
    // Kept in a list so that ReportBeforePrint can load the pictures at the first print instead of
    // when the form is created.
    logotipos.push_back(logo);
    Rotulo(cabecalho, QStringLiteral("Pedidos de Venda"), 40, 4, w - 80, true, 14, TTextAlign::Center);
    Linha(cabecalho, 17, w);

    auto* grupo = new TReportGroup(r);
    grupo->SetName(QStringLiteral("ppGroup_") + nome);
    // A change of order number closes one group and opens the next, so rows of the same order must
    // come together in Q_Pedidos. The group is also where the new-page setting is applied.
    grupo->SetBreakName(QStringLiteral("NUMERO_PEDIDO"));
    grupos.push_back(grupo);
    TReportBand* gh = grupo->HeaderBand();
    gh->SetName(QStringLiteral("ppGroupHeaderBand_") + nome);
    gh->AfterPrint = [this](TReportBand* b, bool printed) { GroupHeaderAfterPrint(b, printed); };
    // The order's items are read as its number prints.
    gh->BeforePrint = [this](TReportBand*, bool&) { AbreItens(); };

    // The distribution layout shows where and when to deliver, with no prices, payment terms or
    // CNPJ; its group header is therefore less than half as high as the other one.
    if (modelo == kDistribuicao) {
        gh->SetHeight(24);
        Rotulo(gh, QStringLiteral("Número Pedido:"), 0, 2, 24);
        Campo(gh, p, "NUMERO_PEDIDO", 25, 2, 30, QStringLiteral("0"));
        Rotulo(gh, QStringLiteral("Cliente:"), 60, 2, 14);
        Campo(gh, p, "NOME_CLIENTE", 75, 2, w - 75);
        Rotulo(gh, QStringLiteral("Data Emissão:"), 0, 7, 24);
        Campo(gh, p, "DATA_EMISSAO", 25, 7, 25, QStringLiteral("dd/mm/yyyy"));
        Rotulo(gh, QStringLiteral("Data Entrega:"), 60, 7, 22);
        Campo(gh, p, "DATA_ENTREGA", 83, 7, 25, QStringLiteral("dd/mm/yyyy"));
        Rotulo(gh, QStringLiteral("Data Embarque:"), 120, 7, 24);
        Campo(gh, p, "DATA_FATURAMENTO", 145, 7, 25, QStringLiteral("dd/mm/yyyy"));
        Rotulo(gh, QStringLiteral("Cidade:"), 0, 12, 14);
        Campo(gh, p, "CLIENTE_CIDADE", 15, 12, 60);
        Rotulo(gh, QStringLiteral("UF:"), 80, 12, 6);
        Campo(gh, p, "CLIENTE_UF", 87, 12, 10);
        Rotulo(gh, QStringLiteral("CEP:"), 100, 12, 8);
        Campo(gh, p, "CLIENTE_CEP", 109, 12, 30);
    } else {
        // The two sales models share this header; b changes only a few captions.
        const bool b = modelo == kModeloB;
        gh->SetHeight(50);
        Rotulo(gh, QStringLiteral("Número Pedido:"), 0, 2, 24);
        Campo(gh, p, "NUMERO_PEDIDO", 25, 2, 25, QStringLiteral("0"));
        Rotulo(gh, QStringLiteral("Romaneio:"), 55, 2, 16);
        Campo(gh, p, "SEQUENCIAL_ROMANEIO", 72, 2, 20, QStringLiteral("0"));
        Rotulo(gh, b ? QStringLiteral("Ordem Entrega:") : QStringLiteral("Ordem de Entrega:"), 95, 2, 28);
        Campo(gh, p, "ORDEM_CARREGAMENTO", 124, 2, 12, QStringLiteral("0"));
        Rotulo(gh, QStringLiteral("Situação:"), 140, 2, 16);
        Campo(gh, p, "SITUACAO_PED", 157, 2, w - 157);
        Rotulo(gh, QStringLiteral("Empresa:"), 0, 7, 16);
        Campo(gh, p, "RAZAO_SOCIAL_EMPRESA", 17, 7, 110);
        Rotulo(gh, QStringLiteral("CNPJ:"), 130, 7, 10);
        // This field and the customer's CNPJ below are hidden further down, and a label that shows
        // the masked number takes the same position. Moving one of them means moving its label
        // too.
        Campo(gh, p, "CNPJ_EMPRESA", 141, 7, w - 141)->SetName(QStringLiteral("ppDBText1"));
        Rotulo(gh, QStringLiteral("Agente:"), 0, 12, 16);
        Campo(gh, p, "RAZAO_SOCIAL_REPRESENTANTE", 17, 12, 110);
        Rotulo(gh, b ? QStringLiteral("Emissão:") : QStringLiteral("Data Emissão:"), 0, 17, 24);
        Campo(gh, p, "DATA_EMISSAO", 25, 17, 25, QStringLiteral("dd/mm/yyyy"));
        Rotulo(gh, QStringLiteral("Data Entrega:"), 60, 17, 22);
        Campo(gh, p, "DATA_ENTREGA", 83, 17, 25, QStringLiteral("dd/mm/yyyy"));
        Rotulo(gh, QStringLiteral("Cliente:"), 0, 22, 16);
        Campo(gh, p, "NOME_CLIENTE", 17, 22, 110);
        Rotulo(gh, QStringLiteral("CNPJ:"), 130, 22, 10);
        Campo(gh, p, "CGC_CLIENTE", 141, 22, w - 141)->SetName(QStringLiteral("ppDBText20"));
        Rotulo(gh, QStringLiteral("Endereço:"), 0, 27, 16);
        Campo(gh, p, "CLIENTE_ENDERECO_NUMERO", 17, 27, 110);
        Rotulo(gh, QStringLiteral("Cidade:"), 0, 32, 16);
        Campo(gh, p, "CLIENTE_CIDADE", 17, 32, 60);
        Rotulo(gh, QStringLiteral("UF:"), 80, 32, 6);
        Campo(gh, p, "CLIENTE_UF", 87, 32, 10);
        Rotulo(gh, QStringLiteral("CEP:"), 100, 32, 8);
        Campo(gh, p, "CLIENTE_CEP", 109, 32, 30);
        Rotulo(gh, QStringLiteral("Categoria:"), 0, 37, 16);
        Campo(gh, p, "DESCRICAO_CATEGORIA", 17, 37, 75);
        Rotulo(gh, b ? QStringLiteral("Tabela de Preço:") : QStringLiteral("Tabela Preço:"), 95, 37, 26);
        Campo(gh, p, "DESCRICAO_TABELA_PRECO", 122, 37, w - 122);
        Rotulo(gh, QStringLiteral("Condição Pgto:"), 0, 42, 24);
        Campo(gh, p, "DESCRICAO_CONDICAO_PAGAMENTO", 25, 42, 67);
        Rotulo(gh, QStringLiteral("Espécie Pgto:"), 95, 42, 22);
        Campo(gh, p, "DESCRICAO_ESPECIE_COBRANCA", 118, 42, w - 118);
    }
    // The CNPJs under their mask.
    for (TReportElement* e : gh->Elements())
        if (auto* t = dynamic_cast<TReportDBText*>(e);
            t && (t->DataField() == QLatin1String("CNPJ_EMPRESA") || t->DataField() == QLatin1String("CGC_CLIENTE")))
            t->SetVisible(false);
    // Adds a label whose caption is set just before the header prints. Each call wraps the handler
    // already there, so after two calls the chain runs AbreItens, then CNPJ_EMPRESA, then
    // CGC_CLIENTE; replacing the handler instead would leave the items unread. The stored handler
    // keeps campo as a bare pointer, so pass only string literals.
    auto cnpj = [&](const char* campo, double l, double t) {
        auto* c = Rotulo(gh, QString(), l, t, w - l, false);
        c->SetName(QStringLiteral("lbl") + QString::fromLatin1(campo));
        gh->BeforePrint = [this, prev = gh->BeforePrint, c, campo](TReportBand* b, bool& imprime) {
            if (prev) prev(b, imprime);
            c->SetCaption(Cnpj(Q_Pedidos->FieldByName(QString::fromLatin1(campo))->AsString()));
        };
    };
    if (modelo != kDistribuicao) {
        cnpj("CNPJ_EMPRESA", 141, 7);
        cnpj("CGC_CLIENTE", 141, 22);
    }

    // The items, under the order, in the main detail band.
    auto* detalhe = new TReportBand(r, TBandKind::Detail);
    // The main detail band carries no elements and is kept almost flat. The item lines come from
    // the child report in the group footer, which prints after the group header has opened the
    // order's items.
    detalhe->SetHeight(0.1);
    auto* rodapeGrupo = grupo->FooterBand();
    rodapeGrupo->SetName(QStringLiteral("ppGroupFooterBand_") + nome);
    rodapeGrupo->SetHeight(24);
    auto* sub = new TReportSubReport(rodapeGrupo);
    sub->SetBounds(0, 0, w, 1);
    TChildReport* filho = sub->ChildReport();
    // The child report walks Q_ItemPedido, not the orders, so its summary band closes the items of
    // one order.
    filho->SetDataSet(it);
    auto* titulos = new TReportBand(filho, TBandKind::ColumnHeader);
    titulos->SetHeight(6);
    auto* linha = new TReportBand(filho, TBandKind::Detail);
    linha->SetName(QStringLiteral("ppDetailBand_") + nome);
    linha->SetHeight(4.5);
    // The totals are TOTAL_ columns delivered by the item query, not sums made by the report. A
    // change to which items are listed has to be made in the query for both to agree.
    auto* totais = new TReportBand(filho, TBandKind::Summary);
    totais->SetHeight(6);
    Linha(totais, 0, w);
    Rotulo(totais, QStringLiteral("TOTAL"), 0, 1.5, 20);
    auto direita = TTextAlign::Right;
    if (modelo == kDistribuicao) {
        Rotulo(titulos, QStringLiteral("Produto"), 0, 1, 25);
        Rotulo(titulos, QStringLiteral("Descrição"), 27, 1, 100);
        Rotulo(titulos, QStringLiteral("Qtde. Solicitada"), 130, 1, 30, true, 8, direita);
        Rotulo(titulos, QStringLiteral("Unid."), 165, 1, 15);
        Campo(linha, it, "CODIGO_PRODUTO", 0, 0.3, 25);
        Campo(linha, it, "NOME", 27, 0.3, 100);
        // The second part of the format is for negative values: -2.5 prints as 2.500 in
        // parentheses, with the decimal mark of the locale.
        Campo(linha, it, "QUANTIDADE", 130, 0.3, 30, QStringLiteral("#,0.000;(#,0.000)"), direita);
        Campo(linha, it, "TIPO_UNIDADE_MEDIDA_PRODUTO", 165, 0.3, 15);
        Campo(totais, it, "TOTAL_QUANTIDADE", 130, 1.5, 30, QStringLiteral("#,0.000;(#,0.000)"), direita);
    } else if (modelo == kVenda) {
        Rotulo(titulos, QStringLiteral("Produto"), 0, 1, 18);
        Rotulo(titulos, QStringLiteral("Descrição"), 19, 1, 60);
        Rotulo(titulos, QStringLiteral("Quantidade"), 80, 1, 20, true, 8, direita);
        Rotulo(titulos, QStringLiteral("Peso"), 101, 1, 20, true, 8, direita);
        Rotulo(titulos, QStringLiteral("Un."), 123, 1, 8);
        Rotulo(titulos, QStringLiteral("Val.Unitário"), 131, 1, 20, true, 8, direita);
        Rotulo(titulos, QStringLiteral("Valor Total"), 152, 1, 22, true, 8, direita);
        Rotulo(titulos, QStringLiteral("Div"), 176, 1, 8);
        Campo(linha, it, "CODIGO_PRODUTO", 0, 0.3, 18);
        Campo(linha, it, "NOME", 19, 0.3, 60);
        Campo(linha, it, "QUANTIDADE", 80, 0.3, 20, QStringLiteral("#,0.000;(#,0.000)"), direita);
        Campo(linha, it, "PESO_LIQUIDO", 101, 0.3, 20, QStringLiteral("#,0.000;(#,0.000)"), direita);
        Campo(linha, it, "TIPO_UNIDADE_MEDIDA_PRODUTO", 123, 0.3, 8);
        Campo(linha, it, "VALOR_UNITARIO", 131, 0.3, 20, QStringLiteral("#,0.00"), direita)
            ->SetName(QStringLiteral("txtUnitario_") + nome);
        Campo(linha, it, "VALOR_TOTAL", 152, 0.3, 22, QStringLiteral("#,0.00;(#,0.00)"), direita);
        Campo(linha, it, "PROBLEMA_CADASTRAL", 178, 0.3, 6);
        Campo(totais, it, "TOTAL_QUANTIDADE", 80, 1.5, 20, QStringLiteral("#,0.000;(#,0.000)"), direita);
        Campo(totais, it, "TOTAL_PESO_LIQUIDO", 101, 1.5, 20, QStringLiteral("#,0.000;(#,0.000)"), direita);
        Campo(totais, it, "TOTAL_VALOR", 152, 1.5, 22, QStringLiteral("#,0.00;(#,0.00)"), direita);
    } else {
        // This layout has the most columns, so its titles are set in size 7; the loop after the
        // columns gives the item lines the same size.
        const double f = 7;
        auto t = [&](const char* s, double l, double wd, bool dir = true) {
            Rotulo(titulos, QString::fromUtf8(s), l, 1, wd, true, f, dir ? direita : TTextAlign::Left);
        };
        t("Item", 0, 8, false);
        t("Produto", 9, 50, false);
        t("Quantidade", 60, 16);
        t("Peso Bruto", 77, 15);
        t("Peso Líquido", 93, 16);
        t("Valor Un.", 110, 14);
        t("Total Produto", 125, 17);
        t("ICMS (%)", 143, 11);
        t("IPI (%)", 155, 9);
        t("Valor IPI", 165, 12);
        t("Total Item", 176, 13);
        t("Div", 191, 4, false);
        auto* numero = Rotulo(linha, QString(), 0, 0.3, 8, false);
        numero->SetName(QStringLiteral("lblItem_") + nome);
        // The number is the band's print count plus one, padded to two digits: a count of 0 gives
        // 01 and 99 gives 100, as the width is only a minimum.
        linha->BeforePrint = [numero](TReportBand* b, bool&) {
            numero->SetCaption(QStringLiteral("%1").arg(b->PrintCount() + 1, 2, 10, QLatin1Char('0')));
        };
        Campo(linha, it, "COD_NOME_PRODUTO", 9, 0.3, 50);
        Campo(linha, it, "QUANTIDADE", 60, 0.3, 16, QStringLiteral("#,0.00;(#,0.00)"), direita);
        Campo(linha, it, "PESO_BRUTO", 77, 0.3, 15, QStringLiteral("#,0.000"), direita);
        Campo(linha, it, "PESO_LIQUIDO", 93, 0.3, 16, QStringLiteral("#,0.000"), direita);
        Campo(linha, it, "VALOR_UNITARIO", 110, 0.3, 14, QStringLiteral("#,0.00"), direita)
            ->SetName(QStringLiteral("txtUnitario_") + nome);
        Campo(linha, it, "VALOR_TOTAL", 125, 0.3, 17, QStringLiteral("#,0.00"), direita);
        Campo(linha, it, "ALIQ_ICMS", 143, 0.3, 11, QStringLiteral("#,0.00"), direita);
        Campo(linha, it, "ALIQ_IPI", 155, 0.3, 9, QStringLiteral("#,0.00"), direita);
        Campo(linha, it, "VALOR_IPI", 165, 0.3, 12, QStringLiteral("#,0.00"), direita);
        Campo(linha, it, "TOTAL_ITEM", 176, 0.3, 13, QStringLiteral("#,0.00"), direita);
        Campo(linha, it, "PROBLEMA_CADASTRAL", 192, 0.3, 3);
        Campo(totais, it, "TOTAL_PESO_BRUTO", 77, 1.5, 15, QStringLiteral("#,0.000"), direita);
        Campo(totais, it, "TOTAL_PESO_LIQUIDO", 93, 1.5, 16, QStringLiteral("#,0.000"), direita);
        Campo(totais, it, "TOTAL_VALOR", 125, 1.5, 17, QStringLiteral("#,0.00"), direita);
        Campo(totais, it, "TOTAL_VALOR_IPI", 165, 1.5, 12, QStringLiteral("#,0.00"), direita);
        Campo(totais, it, "TOTAL_GERAL_ITEM", 176, 1.5, 13, QStringLiteral("#,0.00"), direita);
    }
    // Runs after the columns are in place, because Campo and Rotulo give each element size 8 when
    // they create it.
    for (TReportElement* e : linha->Elements())
        if (auto* t = dynamic_cast<TReportText*>(e)) t->Font().Size = modelo == kModeloB ? 7 : 8;
    // The unit price in four decimals when any price of the order has three or more.
    if (modelo != kDistribuicao) {
        // The field is found by the name given to it above, so the two names must stay equal: the
        // handler uses the pointer without testing it.
        TReportDBText* unitario = nullptr;
        for (TReportElement* e : linha->Elements())
            if (e->Name() == QStringLiteral("txtUnitario_") + nome) unitario = static_cast<TReportDBText*>(e);
        // Calls the earlier handler first, which keeps the item numbers of model "B"; the plain
        // sales layout has none, hence the test. With QTDE_DECIMAL at 2 a price prints as 1.50,
        // and with 3 a price of 1.235 prints as 1.2350.
        linha->BeforePrint = [this, unitario, prev = linha->BeforePrint](TReportBand* b, bool& imprime) {
            if (prev) prev(b, imprime);
            unitario->SetDisplayFormat(Q_ItemPedido->FieldByName(QStringLiteral("QTDE_DECIMAL"))->AsInteger() < 3
                                           ? QStringLiteral("#,0.00")
                                           : QStringLiteral("#,0.0000"));
        };
    }

    Rotulo(rodapeGrupo, modelo == kDistribuicao ? QStringLiteral("Observações:") : QStringLiteral("Observações"), 0, 4,
           30);
    // The remarks belong to the order, so this memo reads Q_Pedidos while the child report above
    // it reads the items.
    auto* obs = new TReportDBMemo(rodapeGrupo);
    obs->SetDataSet(p);
    obs->SetDataField(QStringLiteral("OBSERVACOES_CONCATENADAS"));
    obs->SetBounds(0, 9, w, 8);
    obs->Font().Name = QStringLiteral("Arial");
    obs->Font().Size = 8;
    if (modelo != kDistribuicao) {
        auto* div = Rotulo(rodapeGrupo, kDivergencia, 0, 19, w, true, 8);
        div->SetName(QStringLiteral("lblDivergencia_") + nome);
        div->Font().Color = QColor(255, 0, 0);
        (modelo == kVenda ? lblDivergencia1 : lblDivergenciaB) = div;
        // Each order tells its own divergence.
        rodapeGrupo->BeforePrint = [this, div](TReportBand*, bool&) {
            // One marked item is enough: flags of blank, "*", blank show the warning. It is set to
            // true or false for each order, so nothing carries over from the one before. The walk
            // leaves the item query at its end, so whatever reads the items next has to start
            // again from the first.
            bool problema = false;
            if (Q_ItemPedido->Active())
                for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
                    problema |= Q_ItemPedido->FieldByName(QStringLiteral("PROBLEMA_CADASTRAL"))->AsString() == u"*";
            div->SetVisible(problema);
        };
    }

    auto* rodape = new TReportBand(r, TBandKind::PageFooter);
    rodape->SetHeight(8);
    Linha(rodape, 0, w);
    Rotulo(rodape, QStringLiteral("VERANTIS Software"), 0, 2, 50, false, 7);
    // Only model "B" names the user who entered the order, in the gap between the left-hand text
    // and the date.
    if (modelo == kModeloB) {
        Rotulo(rodape, QStringLiteral("Usuário: "), 55, 2, 14, false, 7);
        Campo(rodape, p, "USUARIO_DIGITACAO", 69, 2, 40)->Font().Size = 7;
    }
    auto* data = new TReportSystemData(rodape);
    data->SetData(TSystemDataKind::DateTime);
    // In this format nn stands for minutes, as mm is the month.
    data->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    data->SetBounds(110, 2, 40, 4);
    data->Font().Size = 7;
    auto* pagina = new TReportSystemData(rodape);
    pagina->SetData(TSystemDataKind::PageNumber);
    // The page number and the page count are two elements that read as one text, such as "Página:
    // 1 de 3". The first ends at w - 18 and the second starts at w - 17; the date ends at 150, so
    // w must be at least 190 to keep them apart.
    pagina->SetText(QStringLiteral("Página: "));
    pagina->SetBounds(w - 40, 2, 22, 4);
    pagina->SetAlignment(direita);
    pagina->Font().Size = 7;
    auto* total = new TReportSystemData(rodape);
    total->SetData(TSystemDataKind::PageCount);
    total->SetText(QStringLiteral("de "));
    total->SetBounds(w - 17, 2, 17, 4);
    total->Font().Size = 7;
}

// Sets the form up from the order list each time it is shown. Without an open list form the
// company label and the layout stay as they were.
void TF_DigitacaoPedidoParametroRelatorio::FormShow(TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    TDataSet* lista = F_DigitacaoPedido ? F_DigitacaoPedido->MainTable : nullptr;
    if (lista && lista->Active() && !lista->IsEmpty() &&
        lista->FieldByName(QStringLiteral("MODELO_IMPRESSAO_PEDIDO"))->AsString() == u"B") {
        // Print model "B" in the list's current row fixes the choice: the groups are locked on the
        // first layout with one order per page. B_ImprimeClick then prints RepModeloB whatever
        // RadioGroup1 says, but the page format chosen here still applies.
        RadioGroup1->SetItemIndex(0);
        RadioGroup2->SetItemIndex(1);
        RadioGroup1->SetEnabled(false);
        RadioGroup2->SetEnabled(false);
    }
    if (F_DigitacaoPedido && F_DigitacaoPedido->Q_Empresa->Active()) {
        TQuery* e = F_DigitacaoPedido->Q_Empresa;
        const Variant empresa = F_DigitacaoPedido->ComboEmpresa->KeyValue();
        // Locate moves the cursor of the list's own company query. A company that is not found
        // leaves the label blank.
        Label2->SetCaption(e->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa)
                               ? e->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString()
                               : QString());
    }
    codigo_representante = QStringLiteral("0");
    SQL_Pedidos = Q_Pedidos->SQL().Text();
    // MarcaImpressos puts this text back into the query before each run.
    SQL_Impressos = Q_Pedido_Impresso->SQL().Text();
    // Only the distribution branch of B_ImprimeClick looks at this box, so it is enabled for that
    // layout alone.
    CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == 2);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TObject*) {
    CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == 2);
    // The text printout does not accept the continuous format, so choosing it moves the page
    // format to two per page; the user may still change that to one per page.
    if (RadioGroup1->ItemIndex() == 1) RadioGroup2->SetItemIndex(2);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TObject*) {
    // Refuses the continuous format for the text printout and goes back to two per page, the same
    // value RadioGroup1Click sets.
    if (RadioGroup2->ItemIndex() == 0 && RadioGroup1->ItemIndex() == 1) {
        MessageDlg(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""), mtInformation, mbOKOnly);
        RadioGroup2->SetItemIndex(2);
    }
}

// Prepares what the reports share at the start of each run: the logos, the order counter and the
// page breaks. It acts on the logos and groups of all the reports, whichever one is printing.
void TF_DigitacaoPedidoParametroRelatorio::ReportBeforePrint(TReportBody*) {
    for (TReportImage* logo : logotipos) {
        if (logo->Tag() != 0) continue;
        // Tag marks the image as dealt with before the load is tried, so a missing or unreadable
        // logo is not tried again at each print.
        logo->SetTag(1);
        try {
            if (std::unique_ptr<QImage> l = LogotipoEmpresa()) logo->SetPicture(*l);
        } catch (...) {
            // a logo that cannot be read leaves the header without it
        }
    }
    // Starts the count again for each run; otherwise an odd number of orders in one run would
    // shift the pairs of the next.
    vQtdePedidos = 1;
    for (TReportGroup* g : grupos) g->SetNewPage(RadioGroup2->ItemIndex() == 1);
}

// Makes pairs for the two-per-page format by setting the break for the order that follows. The
// count starts at 1; the first order makes it 2, so the second stays on the page; the second makes
// it 3, so the third starts a new page and the count goes back to 1. The other formats keep the
// setting from ReportBeforePrint.
void TF_DigitacaoPedidoParametroRelatorio::GroupHeaderAfterPrint(TReportBand* Sender, bool) {
    ++vQtdePedidos;
    if (RadioGroup2->ItemIndex() != 2) return;
    TReportGroup* g = Sender->Group();
    if (vQtdePedidos < 3) {
        g->SetNewPage(false);
    } else {
        g->SetNewPage(true);
        vQtdePedidos = 1;
    }
}

// Loads the items of the order on which Q_Pedidos stands now, so the caller must place that cursor
// first. The query is closed before the parameter changes, so the items of the previous order are
// not printed again.
void TF_DigitacaoPedidoParametroRelatorio::AbreItens() {
    Q_ItemPedido->Close();
    Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido"))
        .SetAsFloat(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
    Q_ItemPedido->Open();
}

// Runs the update that marks orders as printed. The statement gets no parameter here, so it does
// not depend on the row where Q_Pedidos stands. If the form was never shown there is no saved
// text, and the constant is used.
void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos() {
    Q_Pedido_Impresso->SQL().SetText(SQL_Impressos.isEmpty() ? QString::fromUtf8(sq::kPedidoImpresso) : SQL_Impressos);
    Q_Pedido_Impresso->ExecSQL();
}

// Sends one report to a file, to the printer or to the preview. For the first two the print dialog
// must already have been accepted, because its file name, page range and copies are read here.
void TF_DigitacaoPedidoParametroRelatorio::Executa(TReport* r, bool imprime) {
    if (imprime && PrintDialog1->PrintToFile()) {
        // Without a page range both limits are passed as 0.
        r->PrintToFile(PrintDialog1->PrintFileName(), PrintDialog1->PageRange() ? PrintDialog1->FromPage() : 0,
                       PrintDialog1->PageRange() ? PrintDialog1->ToPage() : 0);
        return;
    }
    if (imprime) {
        r->SetDeviceType(TReportDevice::Printer);
        // The user has already answered the form's own dialog, so the report must not ask a second
        // time; the copies are handed over from that dialog.
        r->SetShowPrintDialog(false);
        r->SetCopies(PrintDialog1->Copies());
        r->Print();
        return;
    }
    // A preview leaves the orders unmarked, also when printed from it.
    auto marca = r->OnPrinted;
    r->OnPrinted = nullptr;
    // Puts the handler back when the scope ends, also if the preview throws. Without it the next
    // real print of this report would leave its orders unmarked. It is declared before the preview
    // form, so the form is destroyed first and the handler returns after that.
    struct Volta {
        TReport* r;
        std::function<void(TReport*)> f;
        ~Volta() { r->OnPrinted = f; }
    } volta{r, marca};
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    F_Preview = preview.get();
    preview->Execute(r);
}

// Serves both buttons. The orders are read again at each click, so the output shows the data of
// this moment, and the choice of layout comes after that.
void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TObject* Sender) {
    const bool imprime = Sender == B_Imprime;
    TDataSet* lista = F_DigitacaoPedido ? F_DigitacaoPedido->MainTable : nullptr;
    const bool modeloB = lista && lista->Active() && !lista->IsEmpty() &&
                         lista->FieldByName(QStringLiteral("MODELO_IMPRESSAO_PEDIDO"))->AsString() == u"B";
    // Only model "B" offers printing into a file.
    PrintDialog1->SetAllowPrintToFile(modeloB && RepModeloB->AllowPrintToFile());
    // Cancelling the dialog returns before the queries are touched. A preview skips the dialog.
    if (imprime && !PrintDialog1->Execute()) return;
    Q_Pedidos->Close();
    // The unprinted-only filter of an earlier run does not carry over.
    Q_Pedidos->SetFiltered(false);
    Q_Pedidos->SetFilter(QString());
    Q_Pedidos->Open();
    // Opens the items of the first order before the report starts; each group header opens them
    // again for its own order. With no orders there is no row to take the key from.
    if (!Q_Pedidos->IsEmpty()) AbreItens();
    // The print model of the list's current row wins over the layout group and applies to the
    // whole run.
    if (modeloB) {
        Executa(RepModeloB, imprime);
        return;
    }
    switch (RadioGroup1->ItemIndex()) {
    case 0: Executa(Report1, imprime); break;
    // The flag is turned round here: ImprimeMatricial asks whether to preview, Executa whether to
    // print.
    case 1: ImprimeMatricial(!imprime); break;
    case 2:
        // The filter works on the open query and keeps the rows with IMPRESSO at 0. It was cleared
        // above, so normally the condition stands alone; a filter set in between would be joined
        // to it with AND.
        if (CheckBox2->Checked()) {
            Q_Pedidos->SetFilter(Q_Pedidos->Filter().trimmed().isEmpty() ? QStringLiteral(" IMPRESSO = 0 ")
                                                                         : Q_Pedidos->Filter() +
                                                                               QStringLiteral(" AND IMPRESSO = 0 "));
            Q_Pedidos->SetFiltered(true);
        }
        Executa(Report2, imprime);
        break;
    default: break;
    }
}

// Writes the orders as text, one or two to a page, and marks them itself after a real print, since
// no report event is involved. Both formats other than one per page share the two-per-page path.
void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool visualiza) {
    const bool umPorPagina = RadioGroup2->ItemIndex() == 1;
    // An order ends 29 lines below its start line. Starting at 1 it ends at 30, within 33 lines; a
    // second one starting at 35 ends at 64, within 66.
    RDprint1->SetTamanhoQteLinhas(umPorPagina ? 33 : 66);
    RDprint1->Abrir();
    RDprint1->SetTitulo(kTitulo);
    RDprint1->OpcoesPreview.CaptionPreview = kTitulo;
    RDprint1->OpcoesPreview.Preview = visualiza;
    int linha = 1;
    vQtdePedidos = 1;
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
        ImprimePedidoMatricial(linha);
        if (umPorPagina) {
            RDprint1->Novapagina();
            linha = 1;
        } else if (vQtdePedidos < 2) {
            linha = 35;
        } else {
            RDprint1->Novapagina();
            vQtdePedidos = 0;
            linha = 1;
        }
        ++vQtdePedidos;
    }
    RDprint1->Fechar();
    if (!visualiza) MarcaImpressos();
}

// Writes one order from the line after a. The heading takes a + 1 to a + 9, items run from a + 10
// to a + 25, and the closing notes sit at a + 28 and a + 29. Q_Pedidos must stand on the order;
// its items are opened here.
void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int a) {
    TQuery* p = Q_Pedidos;
    auto s = [p](const char* f) { return p->FieldByName(QString::fromLatin1(f))->AsString(); };
    // Places text so that it ends in column 80: ten characters start at 80 - 10 + 1 = 71. A text
    // longer than 80 would start before column 1.
    auto direita = [this](int linha, const QString& t) { RDprint1->Imp(linha, 80 - static_cast<int>(t.size()) + 1, t); };
    const QString regra(80, u'-');
    int i = a + 1;
    RDprint1->Imp(i, 2, QStringLiteral("PEDIDO ") + s("NUMERO_PEDIDO"));
    direita(i, QStringLiteral("DATA ") +
                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), p->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()));
    RDprint1->Imp(++i, 1, regra);
    ++i;
    RDprint1->Imp(i, 2, Corta(QStringLiteral("CLIENTE    ") + s("CODIGO_CLIENTE") + QStringLiteral(" - ") + s("NOME_CLIENTE"), 49));
    RDprint1->Imp(i, 50, Corta(QStringLiteral("VENDEDOR ") + s("NOME_FANTASIA_REPRESENTANTE"), 40).left(31));
    ++i;
    // The cut lengths follow from the columns: 48 characters from column 2 end at 49, just before
    // the next text, and 31 characters from column 50 end at 80.
    RDprint1->Imp(i, 2, Corta(QStringLiteral("ENDERECO   ") + s("CLIENTE_ENDERECO_NUMERO"), 48));
    RDprint1->Imp(i, 50, Corta(QStringLiteral("BAIRRO   ") + s("CLIENTE_BAIRRO"), 31));
    ++i;
    RDprint1->Imp(i, 2, Corta(QStringLiteral("CIDADE     ") + s("CLIENTE_CIDADE") + QStringLiteral("-") + s("CLIENTE_UF"), 48));
    RDprint1->Imp(i, 50, Corta(QStringLiteral("FONE     ") + s("FONE_CLIENTE"), 31));
    ++i;
    RDprint1->Imp(i, 2, Corta(QStringLiteral("COND PAGTO ") + s("DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral(" - ") +
                                  s("ESPECIE_COBRANCA"),
                              79));
    RDprint1->Imp(++i, 1, regra);
    ++i;
    RDprint1->Imp(i, 2, QStringLiteral("PRODUTO"));
    RDprint1->Imp(i, 10, QStringLiteral("DESCRIÇÃO"));
    RDprint1->Imp(i, 52, QStringLiteral("UNID."));
    RDprint1->Imp(i, 60, QStringLiteral("QTDE"));
    direita(i, QStringLiteral("UNITÁRIO"));
    RDprint1->Imp(++i, 1, regra);
    AbreItens();
    TQuery* it = Q_ItemPedido;
    // The first item decides the decimals for the whole order, so its prices line up. The test for
    // an empty query comes first, as an order without items has no row to read. With 3 or more,
    // 1.235 prints as 1.2350; otherwise as many as three decimals show.
    const bool quatro = !it->IsEmpty() && it->FieldByName(QStringLiteral("QTDE_DECIMAL"))->AsInteger() >= 3;
    for (it->First(); !it->Eof(); it->Next()) {
        ++i;
        // Items stop above the order's foot; the rest goes on on a new page.
        if (i > a + 25) {
            direita(a + 26, QStringLiteral("**Continua**"));
            RDprint1->Novapagina();
            i = a + 11;
        }
        auto f = [it](const char* c) { return it->FieldByName(QString::fromLatin1(c)); };
        // The cuts keep each column clear of the next: the code fills columns 2 to 8, the name 10
        // to 49 and the unit 52 to 58, with the quantity starting at 60.
        RDprint1->Imp(i, 2, f("CODIGO_PRODUTO")->AsString().left(7));
        RDprint1->Imp(i, 10, Corta(f("NOME")->AsString(), 40));
        RDprint1->Imp(i, 52, f("TIPO_UNIDADE_MEDIDA_PRODUTO")->AsString().left(7));
        RDprint1->Imp(i, 60, FormatFloat(QStringLiteral(",0.00#"), f("QUANTIDADE")->AsFloat()));
        direita(i, FormatFloat(quatro ? QStringLiteral(",0.0000#") : QStringLiteral(",0.00#"), f("VALOR_UNITARIO")->AsFloat()));
    }
    // The notes have a fixed place counted from a, not from the last item, so they sit at the same
    // height for a short order and a full one.
    RDprint1->Imp(a + 28, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
    RDprint1->Imp(a + 29, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
}

void TF_DigitacaoPedidoParametroRelatorio::QRDestroi() {
    // Goes from the last form to the first, so that a form leaving the list does not shift the
    // indexes still to be visited.
    for (int i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TReportPreview*>(Screen->Forms(i))) f->Release();
}

} // namespace kaldo
