/*
 * Builds the divergence report band by band and fills in what is known only at print time.
 * MontaRelatorioDivergenciaXML creates the layout over the caller's data set and returns pointers
 * to the report, the logo and the user label. PreparaRelatorioDivergenciaXML needs that filled
 * structure, since it uses the logo and label pointers without testing them. Lengths share one
 * scale, in which the printable width is 197.3: an A4 width of 210 less two margins of 6.35.
 */
#include "incoming/xml_import/U_Relatorio_Divergencia_XML.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/print/Report.h"

#include <QImage>

namespace kaldo {

using namespace vcl;

TRelatorioDivergenciaXML MontaRelatorioDivergenciaXML(TComponent* dono, TDataSet* divergencias) {
    TRelatorioDivergenciaXML d;
    auto* r = new TReport(dono);
    d.ppRDivergencia = r;
    r->SetName(QStringLiteral("ppRDivergencia"));
    r->SetPaperSize(TPaperSize::A4);
    r->SetMargins(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(divergencias);
    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetName(QStringLiteral("ppHeaderBand1"));
    cab->SetHeight(32);
    d.ppImage1 = new TReportImage(cab);
    d.ppImage1->SetName(QStringLiteral("ppImage1"));
    d.ppImage1->SetBounds(0, 0, 40, 18);
    d.ppImage1->SetStretch(true);
    RotuloArial(cab, QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"), 42, 4, 155.3, true, 11,
                TTextAlign::Right);
    RotuloArial(cab, QStringLiteral("Empresa:"), 42, 14, 16, true, 9);
    auto* empresa = new TReportDBText(cab);
    empresa->SetName(QStringLiteral("ppDBTextEmpresa"));
    empresa->SetDataSet(divergencias);
    empresa->SetDataField(QStringLiteral("RAZAO_SOCIAL"));
    // Starts after the "Empresa:" label and ends at the right edge: 59 + 138.3 = 197.3.
    empresa->SetBounds(59, 14, 138.3, 4);
    empresa->Font().Name = QStringLiteral("Arial");
    empresa->Font().Size = 9;
    struct TColuna {
        const char *titulo, *campo;
        double esquerda, largura;
        const char* formato;
    };
    // One table drives both the headings and the detail fields, so they stay aligned. Each left
    // edge is the previous one plus its width (0, 24, 50, 72, 132) and the last column ends at 132
    // + 65.3 = 197.3; widening one means moving those after it. A null format leaves the field's
    // display format unset.
    static const TColuna colunas[] = {{"Data Importação", "DATA_IMPORTACAO", 0, 24, "dd/mm/yyyy"},
                                      {"Usuário", "USUARIO_IMPORTACAO", 24, 26, nullptr},
                                      {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 50, 22, "0"},
                                      {"Descrição Divergencia", "DESCRICAO_SEFAZ", 72, 60, nullptr},
                                      {"Chave NFe", "CHAVE_NFE", 132, 65.3, nullptr}};
    auto linha = [](TReportBand* b, double topo) {
        auto* s = new TReportShape(b);
        s->SetShape(TShapeKind::HorLine);
        s->SetBounds(0, topo, 197.3, 0.3);
    };
    linha(cab, 24.5);
    // Titles carry accents and are read as UTF-8; the field names further down are plain ASCII.
    for (const TColuna& c : colunas) RotuloArial(cab, QString::fromUtf8(c.titulo), c.esquerda, 25.5, c.largura, true, 7);
    linha(cab, 30.5);
    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetName(QStringLiteral("ppDetailBand1"));
    det->SetHeight(4);
    for (const TColuna& c : colunas) {
        auto* t = new TReportDBText(det);
        t->SetName(QStringLiteral("pp") + QString::fromLatin1(c.campo));
        t->SetDataSet(divergencias);
        t->SetDataField(QString::fromLatin1(c.campo));
        if (c.formato) t->SetDisplayFormat(QString::fromLatin1(c.formato));
        // Half a unit less than the column keeps neighbouring texts apart.
        t->SetBounds(c.esquerda, 0.3, c.largura - 0.5, 3.5);
        t->Font().Name = QStringLiteral("Arial");
        t->Font().Size = 7;
    }
    auto* rod = new TReportBand(r, TBandKind::PageFooter);
    rod->SetName(QStringLiteral("ppFooterBand1"));
    rod->SetHeight(8);
    linha(rod, 0.5);
    RotuloArial(rod, QStringLiteral("Sistemas Corporativos - KALDO"), 0, 2, 50, true, 8);
    // The caption here is only a start; the user's name is added before printing.
    d.ppLabelUsuario = RotuloArial(rod, QStringLiteral("Usuário:"), 52, 2, 50, false, 8);
    d.ppLabelUsuario->SetName(QStringLiteral("ppLabelUsuario"));
    auto* emissao = new TReportSystemData(rod);
    emissao->SetName(QStringLiteral("ppSystemVariable1"));
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetText(QStringLiteral("Emissão: "));
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    emissao->SetBounds(104, 2, 60, 4);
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
    return d;
}

void PreparaRelatorioDivergenciaXML(const TRelatorioDivergenciaXML& relatorio) {
    TReportImage* logo = relatorio.ppImage1;
    if (logo->Visible() && logo->Tag() == 0) {
        // The tag marks the logo as handled and is set before the attempt, so a missing or
        // unreadable logo is not looked for again on the next print.
        logo->SetTag(1);
        // A logo that cannot be read leaves the header without it.
        try {
            if (std::unique_ptr<QImage> l = LogotipoEmpresa()) logo->SetPicture(*l);
        } catch (...) {
        }
    }
    // Outside the tag test, so the user is refreshed on every call.
    relatorio.ppLabelUsuario->SetCaption(QStringLiteral("Usuário: ") + UsuarioAtual());
}

} // namespace kaldo
