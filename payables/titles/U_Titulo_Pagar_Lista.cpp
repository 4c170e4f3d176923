// The payable titles browse's listing ("Listagem de Títulos a Pagar"): the
// listed titles on A4, with the search's check boxes and the totals.
#include "payables/titles/U_Titulo_Pagar.h"

#include "core/U_KALDO.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Builds the printed listing from the rows of Q_TituloPagar, then fills in what varies and
// previews it. MontaListagem lays out the bands and keeps pointers to the parts that change
// between prints. B_PrintClick calls it only when ppRelatorio is still null, then copies the
// search's check boxes, company and user into the header and footer at each print. Both use the
// same dataset: the detail band is bound to it, and B_PrintClick walks it to add up the totals.
// Headings, detail fields and totals all take their place from kCols, so they stay aligned.
TReportLabel* Rotulo(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito, double tamanho,
                     TTextAlign alinha = TTextAlign::Left) {
    return RotuloArial(b, texto, l, t, w, negrito, tamanho, alinha);
}

// One column of the listing: heading, dataset field, left edge and width in mm, display format and
// alignment. Each left edge is the previous one plus its width, as in 130 + 17 = 147 for
// VALOR_ABERTO, so widening one column means moving those after it.
struct Col {
    const char* titulo;
    const char* campo;
    double l, w;
    const char* formato;
    bool direita;
};
// Positions in mm on the A4 width between the margins (197.3).
const Col kCols[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 8, "0", false},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 8, 13, "0", false},
    {"Esp.", "CODIGO_ESPECIE", 21, 8, nullptr, false},
    {"Número", "NUMERO_TITULO", 29, 20, nullptr, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 49, 50, nullptr, false},
    {"Emissão", "DATA_EMISSAO", 99, 15, "dd/mm/yyyy", false},
    {"Vencimento", "DATA_VENCIMENTO", 114, 16, "dd/mm/yyyy", false},
    {"Vr. Original", "VALOR", 130, 17, "##,##0.00", true},
    {"Vr. Aberto", "VALOR_ABERTO", 147, 16.5, "##,##0.00", true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 163.5, 17.5, "##,##0.00", true},
    {"Vr.Pago", "VALOR_PAGO", 181, 16.3, "##,##0.00", true},
};

} // namespace

void TF_Titulo_Pagar::MontaListagem() {
    // Setting ppRelatorio is what tells B_PrintClick that the layout exists. The check boxes and
    // labels stored here must all be assigned, because B_PrintClick uses them without testing for
    // null.
    TQuery* q = Q_TituloPagar;
    auto* r = new TReport(this);
    ppRelatorio = r;
    r->SetName(QStringLiteral("ppRelatorio"));
    r->SetTitle(QStringLiteral("Listagem de Títulos a Pagar"));
    r->SetPaperSize(TPaperSize::A4);
    // A4 is 210 mm wide, and 210 - 2 x 6.35 leaves the 197.3 mm that the rules and the last column
    // end on.
    r->SetMargins(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(q);
    auto caixa = [](TReportContainer* b, const char* nome, double l, double t) {
        auto* c = new TReportCheckBox(b);
        c->SetName(QString::fromLatin1(nome));
        c->SetBounds(l, t, 3.5, 3.5);
        return c;
    };
    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetName(QStringLiteral("ppHeaderBand1"));
    cab->SetHeight(34);
    ppImage1 = new TReportImage(cab);
    ppImage1->SetName(QStringLiteral("ppImage1"));
    ppImage1->SetBounds(0, 0, 40, 18);
    ppImage1->SetStretch(true);
    Rotulo(cab, QStringLiteral("Listagem de Títulos a Pagar"), 90, 4, 107.3, true, 14, TTextAlign::Right);
    myCheckBox1 = caixa(cab, "myCheckBox1", 0, 21);
    Rotulo(cab, QStringLiteral("Abertos"), 5, 21, 22, false, 9);
    myCheckBox2 = caixa(cab, "myCheckBox2", 28, 21);
    Rotulo(cab, QStringLiteral("Liquidados"), 33, 21, 22, false, 9);
    myCheckBox3 = caixa(cab, "myCheckBox3", 56, 21);
    Rotulo(cab, QStringLiteral("Vencidos"), 61, 21, 22, false, 9);
    myCheckBox4 = caixa(cab, "myCheckBox4", 84, 21);
    Rotulo(cab, QStringLiteral("PagFor"), 89, 21, 20, false, 9);
    Rotulo(cab, QStringLiteral("Empresa:"), 112, 21, 16, true, 9);
    ppLabelEmpresa = Rotulo(cab, QString(), 129, 21, 68.3, false, 9);
    ppLabelEmpresa->SetName(QStringLiteral("ppLabelEmpresa"));
    auto* regua = new TReportShape(cab);
    regua->SetShape(TShapeKind::HorLine);
    regua->SetBounds(0, 26.5, 197.3, 0.3);
    // Headings hold accented letters and are read as UTF-8; the field names are plain ASCII, so
    // Latin-1 serves for them below.
    for (const Col& c : kCols)
        Rotulo(cab, QString::fromUtf8(c.titulo), c.l, 27.5, c.w, true, 7, c.direita ? TTextAlign::Right : TTextAlign::Left);
    auto* regua2 = new TReportShape(cab);
    regua2->SetShape(TShapeKind::HorLine);
    regua2->SetBounds(0, 32.5, 197.3, 0.3);
    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetName(QStringLiteral("ppDetailBand1"));
    det->SetHeight(4);
    for (const Col& c : kCols) {
        auto* t = new TReportDBText(det);
        t->SetName(QStringLiteral("pp") + QString::fromLatin1(c.campo));
        t->SetDataSet(q);
        t->SetDataField(QString::fromLatin1(c.campo));
        if (c.formato) t->SetDisplayFormat(QString::fromLatin1(c.formato));
        // The field is 0.5 mm narrower than its column so that neighbours do not touch: VALOR runs
        // from 130 to 146.5 and VALOR_ABERTO starts at 147.
        t->SetBounds(c.l, 0.3, c.w - 0.5, 3.5);
        t->Font().Name = QStringLiteral("Arial");
        t->Font().Size = 7;
        if (c.direita) t->SetAlignment(TTextAlign::Right);
    }
    auto* soma = new TReportBand(r, TBandKind::Summary);
    soma->SetName(QStringLiteral("ppSummaryBand1"));
    soma->SetHeight(8);
    auto* regua3 = new TReportShape(soma);
    regua3->SetShape(TShapeKind::HorLine);
    // The rule covers just the value columns, from 130 to 130 + 67.3 = 197.3.
    regua3->SetBounds(130, 0.5, 67.3, 0.3);
    Rotulo(soma, QStringLiteral("Total"), 99, 2, 30, true, 8);
    auto total = [&](const char* nome, const Col& c) {
        TReportLabel* x = Rotulo(soma, QString(), c.l, 2, c.w - 0.5, true, 7, TTextAlign::Right);
        x->SetName(QString::fromLatin1(nome));
        return x;
    };
    // These indexes are positions in kCols: 7 is VALOR, 8 VALOR_ABERTO, 9 VALOR_ATUALIZADO and 10
    // VALOR_PAGO. A column inserted before them shifts the numbers, and the totals would then
    // stand under the wrong headings.
    ppTotalValor = total("ppTotalValor", kCols[7]);
    ppTotalAberto = total("ppTotalAberto", kCols[8]);
    ppTotalAtualizado = total("ppTotalAtualizado", kCols[9]);
    ppTotalPago = total("ppTotalPago", kCols[10]);
    auto* rod = new TReportBand(r, TBandKind::PageFooter);
    rod->SetName(QStringLiteral("ppFooterBand1"));
    rod->SetHeight(8);
    auto* regua4 = new TReportShape(rod);
    regua4->SetShape(TShapeKind::HorLine);
    regua4->SetBounds(0, 0.5, 197.3, 0.3);
    Rotulo(rod, QStringLiteral("KALDO - Sistemas Corporativos"), 0, 2, 55, false, 8);
    ppLabelUsuario = Rotulo(rod, QString(), 57, 2, 50, false, 8);
    ppLabelUsuario->SetName(QStringLiteral("ppLabelUsuario"));
    auto* emissao = new TReportSystemData(rod);
    emissao->SetName(QStringLiteral("ppSystemVariable1"));
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetText(QStringLiteral("Emissão: "));
    emissao->SetDisplayFormat(QStringLiteral("mm/dd/yyyy h:nn:ss"));
    emissao->SetBounds(110, 2, 50, 4);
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
    // The logo once; one that cannot be read leaves the listing without it.
    try {
        // Loaded after all bands are built, so a failure here cannot leave the layout half made. A
        // null logo is simply passed over.
        if (std::unique_ptr<QImage> l = LogotipoEmpresa()) ppImage1->SetPicture(*l);
    } catch (...) {
    }
}

void TF_Titulo_Pagar::B_PrintClick(TObject* Sender) {
    if (Sender != static_cast<TObject*>(B_Print)) return;
    if (!ppRelatorio) MontaListagem();
    // Copied at every print, since the report is kept and would otherwise show the choices of the
    // previous one.
    myCheckBox1->SetChecked(CheckBox1->Checked());
    myCheckBox2->SetChecked(CheckBox2->Checked());
    myCheckBox3->SetChecked(CheckBox3->Checked());
    myCheckBox4->SetChecked(CheckBox4->Checked());
    ppLabelUsuario->SetCaption(QStringLiteral("Usuário: ") + UsuarioAtual());
    ppLabelEmpresa->SetCaption(Combo_Empresa->Text());
    TQuery* q = Q_TituloPagar;
    q->DisableControls();
    // Enables the controls again on every way out, an exception included. It is declared before
    // the preview form, so it is destroyed after it and the controls stay disabled while the
    // preview is open.
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{q};
    double valor = 0, aberto = 0, atualizado = 0, pago = 0;
    if (q->Active()) {
        // The loop leaves the cursor at the end, so the bookmark brings back the row the user was
        // on. A closed query skips the walk and the totals print as zero.
        const TBookmark marca = q->GetBookmark();
        for (q->First(); !q->Eof(); q->Next()) {
            valor += q->FieldByName(QStringLiteral("VALOR"))->AsFloat();
            aberto += q->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
            atualizado += q->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat();
            pago += q->FieldByName(QStringLiteral("VALOR_PAGO"))->AsFloat();
        }
        q->GotoBookmark(marca);
    }
    const QString formato = QStringLiteral("##,##0.00");
    ppTotalValor->SetCaption(FormatFloat(formato, valor));
    ppTotalAberto->SetCaption(FormatFloat(formato, aberto));
    ppTotalAtualizado->SetCaption(FormatFloat(formato, atualizado));
    ppTotalPago->SetCaption(FormatFloat(formato, pago));
    // The preview form lives for this call only, while the report belongs to this form and serves
    // the next print.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    preview->Execute(ppRelatorio);
}

} // namespace kaldo
