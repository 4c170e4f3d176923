// The payable-title detail's print of its payment history ("Im&prime" of
// "Histórico Pagamento"): the payments, the title and its settled summary on A4.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "core/U_KALDO.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The summary's rows were laid out in inches; the engine works in millimetres.
constexpr double kPolegada = 25.4;
// The tops are a sixth of an inch apart: 0.3646 in gives 9.26 mm, 0.5313 in gives 13.50 mm, and so
// on down to 26.20 mm. b_imprimirClick moves rows between these slots, so an even spacing keeps
// the summary regular when a row is dropped.
constexpr double kTopOriginal = 0.3646 * kPolegada, kTopAtualizado = 0.5313 * kPolegada, kTopLiquidadoN = 0.6979 * kPolegada,
                 kTopLiquidadoE = 0.8646 * kPolegada, kTopEmAberto = 1.0313 * kPolegada;
// Positive and zero amounts take the first section; negative ones take the second, which has to
// write the minus sign itself.
const QString kFormato = QStringLiteral("#,0.00;-#,0.00");

TReportLabel* Rotulo(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito, double tamanho,
                     TTextAlign alinha = TTextAlign::Left) {
    return RotuloArial(b, texto, l, t, w, negrito, tamanho, alinha);
}

// With valor set the text gets the money format and right alignment together. Otherwise both stay
// at the component's defaults, and the caller can set a date format on the returned object, as is
// done for DATA_VENCIMENTO.
TReportDBText* Texto(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w, double tamanho,
                     bool valor = false) {
    auto* c = new TReportDBText(b);
    c->SetName(QStringLiteral("pp") + QString::fromLatin1(campo));
    c->SetDataSet(ds);
    c->SetDataField(QString::fromLatin1(campo));
    c->SetBounds(l, t, w, 3.8);
    c->Font().Name = QStringLiteral("Arial");
    c->Font().Size = tamanho;
    if (valor) {
        c->SetDisplayFormat(kFormato);
        c->SetAlignment(TTextAlign::Right);
    }
    return c;
}

// One column of the print, used for both the header titles and the detail texts so that the two
// stay lined up. l and w are the left edge and the width in millimetres; valor right-aligns both
// and gives the text its money format.
struct Coluna {
    const char* titulo;
    const char* campo;
    double l, w;
    bool valor;
};
// Positions in mm on the A4 width between the margins (197.3).
const Coluna kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 8, false},          {"Data", "DATA", 8, 16, false},
    {"Tipo", "CODIGO_TIPO_BAIXA", 24, 8, false},   {"Moeda", "CIFRA", 32, 10, false},
    {"Bruto", "VALOR_BRUTO", 42, 18, true},        {"Acréscimos", "ACRESCIMOS", 60, 17, true},
    {"Descontos", "DESCONTOS", 77, 17, true},      {"Líquido", "VALOR_LIQUIDO", 94, 18, true},
    {"Banco", "CODIGO_BANCO", 113, 9, false},      {"Agência", "CODIGO_AGENCIA", 122, 11, false},
    {"Conta", "NUMERO_CONTA", 133, 15, false},     {"Documento", "DOCUMENTO", 148, 30, false},
    {"Usuário", "USUARIO", 178, 19.3, false},
};

} // namespace

// Builds the report and binds its texts to the title and to Q_Baixa; b_imprimirClick calls it only
// while RB_Relatorio is null. The object then serves later prints, so whatever varies with the
// title's settled rows is not decided here but set again before each print, through the label and
// text members filled below.
void TF_Titulo_Pagar_Detalhe::MontaRelatorioHistorico() {
    TDataSet* titulo = browse_->DS_TituloPagar->DataSet();
    auto* r = new TReport(this);
    RB_Relatorio = r;
    r->SetName(QStringLiteral("RB_Relatorio"));
    r->SetTitle(QStringLiteral("Histórico Pagamento"));
    r->SetPaperSize(TPaperSize::A4);
    // A4 is 210 mm wide, so these margins leave 210 - 2 x 6.35 = 197.3 mm, which is the length of
    // the rules and the right end of the last column (178 + 19.3).
    r->SetMargins(6.35, 6.35, 6.35, 6.35);
    r->SetDeviceType(TReportDevice::Screen);
    // The report runs over Q_Baixa, so the detail band repeats for each history row.
    r->SetDataSet(Q_Baixa);

    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetName(QStringLiteral("ppHeaderBand1"));
    cab->SetHeight(44);
    ppImage1 = new TReportImage(cab);
    ppImage1->SetName(QStringLiteral("ppImage1"));
    ppImage1->SetBounds(0, 0, 40, 18);
    ppImage1->SetStretch(true);
    Rotulo(cab, QStringLiteral("Histórico Pagamento"), 90, 4, 107.3, true, 14, TTextAlign::Right);
    const std::pair<const char*, const char*> dados[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"}, {"N° Título:", "NUMERO_TITULO"},
                                                         {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"}};
    // The rows fall at 20, 24.5 and 29 mm; the last ends at 32.8 mm, above the rule at 35.5.
    double top = 20;
    for (const auto& [rotulo, campo] : dados) {
        Rotulo(cab, QString::fromUtf8(rotulo), 0, top, 22, true, 8);
        Texto(cab, titulo, campo, 22, top, 110, 8);
        top += 4.5;
    }
    Rotulo(cab, QStringLiteral("Vencimento:"), 135, 20, 20, true, 8);
    Texto(cab, titulo, "DATA_VENCIMENTO", 155, 20, 42.3, 8)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    Rotulo(cab, QStringLiteral("Valor:"), 135, 24.5, 20, true, 8);
    Texto(cab, titulo, "VALOR", 155, 24.5, 30, 8, true);
    auto* regua = new TReportShape(cab);
    regua->SetShape(TShapeKind::HorLine);
    regua->SetBounds(0, 35.5, 197.3, 0.3);
    for (const Coluna& c : kColunas)
        Rotulo(cab, QString::fromUtf8(c.titulo), c.l, 37, c.w - 0.5, true, 7, c.valor ? TTextAlign::Right : TTextAlign::Left);
    auto* regua2 = new TReportShape(cab);
    regua2->SetShape(TShapeKind::HorLine);
    regua2->SetBounds(0, 42, 197.3, 0.3);

    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetName(QStringLiteral("ppDetailBand1"));
    // A text 3.8 mm high placed at 0.2 ends at 4.0, just inside the band; a larger font needs both
    // the text height and this one raised.
    det->SetHeight(4.2);
    // The 0.5 mm taken off each width keeps a right-aligned amount off its neighbour: "Bruto" ends
    // at 42 + 17.5 = 59.5 and "Acréscimos" starts at 60.
    for (const Coluna& c : kColunas) {
        TReportDBText* t = Texto(det, Q_Baixa, c.campo, c.l, 0.2, c.w - 0.5, 7, c.valor);
        if (QLatin1String(c.campo) == QLatin1String("DATA")) t->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }

    auto* soma = new TReportBand(r, TBandKind::Summary);
    soma->SetName(QStringLiteral("ppSummaryBand1"));
    // Room for the lowest row at its design place: 26.20 + 6 = 32.20 mm.
    soma->SetHeight(kTopEmAberto + 6);
    auto* regua3 = new TReportShape(soma);
    regua3->SetShape(TShapeKind::HorLine);
    regua3->SetBounds(0, 1, 197.3, 0.3);
    // Puts a label and its amount on one line and hands both back through lb and vl, for the rows
    // that later prints hide, move or rename. The two fixed rows pass null.
    auto linha = [&](const char* nomeRotulo, const QString& rotulo, TDataSet* ds, const char* campo, double t, TReportLabel** lb,
                     TReportDBText** vl) {
        TReportLabel* l = Rotulo(soma, rotulo, 60, t, 34, true, 8);
        l->SetName(QString::fromLatin1(nomeRotulo));
        TReportDBText* v = Texto(soma, ds, campo, 94, t, 24, 8, true);
        if (lb) *lb = l;
        if (vl) *vl = v;
    };
    linha("ppLabelOriginal", QStringLiteral("Original"), titulo, "VALOR", kTopOriginal, nullptr, nullptr);
    linha("ppLabelAtualizado", QStringLiteral("Atualizado"), titulo, "VALOR_LIQUIDO", kTopAtualizado, nullptr, nullptr);
    // Both settled rows are built whatever the title holds; b_imprimirClick picks the ones to
    // show.
    linha("ppLabelLiquidadoN", QStringLiteral("Liquidado"), Q_Resumo, "VALOR_LIQUIDADO_N", kTopLiquidadoN, &ppLabelLiquidadoN,
          &ppDBLiquidadoN);
    linha("ppLabelLiquidadoE", QStringLiteral("Liquidado"), Q_Resumo, "VALOR_LIQUIDADO1_E", kTopLiquidadoE, &ppLabelLiquidadoE,
          &ppDBLiquidadoE);
    linha("ppLabelEmAberto", QStringLiteral("Em Aberto"), Q_Baixa, "VALOR_ABERTO", kTopEmAberto, &ppLabelEmAberto, &ppDBEmAberto);

    auto* rod = new TReportBand(r, TBandKind::PageFooter);
    rod->SetName(QStringLiteral("ppFooterBand1"));
    rod->SetHeight(8);
    auto* regua4 = new TReportShape(rod);
    regua4->SetShape(TShapeKind::HorLine);
    regua4->SetBounds(0, 0.5, 197.3, 0.3);
    Rotulo(rod, QStringLiteral("KALDO - Sistemas Corporativos (RB)"), 0, 2, 70, false, 8);
    auto* emissao = new TReportSystemData(rod);
    emissao->SetName(QStringLiteral("ppSystemVariable1"));
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetText(QStringLiteral("Emissão : "));
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    emissao->SetBounds(90, 2, 60, 4);
    emissao->Font().Name = QStringLiteral("Arial");
    emissao->Font().Size = 8;
    auto* pagina = new TReportSystemData(rod);
    pagina->SetName(QStringLiteral("ppSystemVariable2"));
    pagina->SetData(TSystemDataKind::PageNumber);
    pagina->SetText(QStringLiteral("Página: "));
    pagina->SetBounds(167.3, 2, 30, 4);
    pagina->SetAlignment(TTextAlign::Right);
    pagina->Font().Name = QStringLiteral("Arial");
    pagina->Font().Size = 8;
    // The logo is fetched when a print starts and not while building, so a report kept between
    // prints asks for it again.
    r->BeforePrint = [this](TReportBody*) { RB_RelatorioBeforePrint(); };
}

void TF_Titulo_Pagar_Detalhe::RB_RelatorioBeforePrint() {
    // An image that is hidden or has a nonzero tag is left as it is, and no logo is asked for.
    if (!ppImage1->Visible() || ppImage1->Tag() != 0) return;
    // A logo that cannot be read leaves the print without it.
    try {
        // A null result leaves the image as it was; the unique_ptr releases the picture once
        // SetPicture has returned.
        if (std::unique_ptr<QImage> l = LogotipoEmpresa()) ppImage1->SetPicture(*l);
    } catch (...) {
    }
}

// Refuses a closed or empty history, builds the report on first use, puts the summary back to its
// design and then fits it to whichever of LbNacional and LbEstrangeira1 is visible.
void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TObject*) {
    // 1.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    if (!RB_Relatorio) MontaRelatorioHistorico();
    // Each print starts from the design rows.
    for (TReportElement* e : std::initializer_list<TReportElement*>{ppLabelLiquidadoN, ppDBLiquidadoN, ppLabelLiquidadoE, ppDBLiquidadoE})
        e->SetVisible(true);
    // The report outlives the print, so rows hidden or moved for the last title are still so.
    // Without this reset a title with both settled rows, printed after one with a single row,
    // would show "Em Aberto" on top of the second.
    ppLabelLiquidadoN->SetTop(kTopLiquidadoN);
    ppDBLiquidadoN->SetTop(kTopLiquidadoN);
    ppLabelLiquidadoE->SetTop(kTopLiquidadoE);
    ppDBLiquidadoE->SetTop(kTopLiquidadoE);
    ppLabelEmAberto->SetTop(kTopEmAberto);
    ppDBEmAberto->SetTop(kTopEmAberto);
    ppLabelLiquidadoN->SetCaption(QStringLiteral("Liquidado"));
    ppLabelLiquidadoE->SetCaption(QStringLiteral("Liquidado"));
    // Without LbEstrangeira1 the E row goes and "Em Aberto" moves up from 26.20 to 21.96 mm. This
    // test comes first, so it also decides when both labels are hidden. With both visible neither
    // branch runs and the design layout stays.
    if (!LbEstrangeira1->Visible()) {
        // 2.
        ppLabelLiquidadoE->SetVisible(false);
        ppDBLiquidadoE->SetVisible(false);
        ppLabelEmAberto->SetTop(kTopLiquidadoE);
        ppDBEmAberto->SetTop(kTopLiquidadoE);
        ppLabelLiquidadoN->SetCaption(LbNacional->Caption());
    } else if (!LbNacional->Visible()) {
        // 3.
        ppLabelLiquidadoN->SetVisible(false);
        ppDBLiquidadoN->SetVisible(false);
        // The E row takes the slot of the hidden N row, and "Em Aberto" then takes the slot the E
        // row left, so no gap remains.
        ppLabelLiquidadoE->SetTop(kTopLiquidadoN);
        ppDBLiquidadoE->SetTop(kTopLiquidadoN);
        ppLabelEmAberto->SetTop(kTopLiquidadoE);
        ppDBEmAberto->SetTop(kTopLiquidadoE);
        ppLabelLiquidadoE->SetCaption(LbEstrangeira1->Caption());
    }
    // 4.
    RB_Relatorio->SetDeviceType(TReportDevice::Screen);
    // The preview form is released on leaving the method, even by an exception; the report stays
    // in RB_Relatorio for the next print.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(this));
    preview->Execute(RB_Relatorio);
}

} // namespace kaldo
