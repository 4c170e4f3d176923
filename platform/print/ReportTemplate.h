// Report templates as data: a versioned JSON text kept in a database blob,
// read into a TReportTemplate and built onto the band engine (Report.h)
// bound to datasets by pipeline name. Pure data: no expressions, scripts
// or events. Every geometry is in millimetres.
//
//   {"formato": "kaldo-relatorio", "versao": 1,
//    "pagina": {"largura": 180, "altura": 180, "orientacao": "retrato",
//               "margens": [5, 5, 5, 5], "formulario": "Custom"},
//    "bandas": [{"tipo": "detalhe", "altura": 8, "pipeline": "RBpp_NotaFiscal",
//                "componentes": [{"tipo": "campo", "nome": "numero", "esquerda": 10, "topo": 1,
//                                 "largura": 30, "altura": 5, "pipeline": "RBpp_NotaFiscal",
//                                 "campo": "NUMERO_DOCUMENTO", "mascara": "",
//                                 "fonte": {"nome": "Arial", "tamanho": 10}}]}]}
//
// Band kinds: "titulo", "cabecalho", "rodape", "cabecalho_grupo" and
// "rodape_grupo" (with "campo"), "detalhe" (with "pipeline", the report's
// rows), "sub_relatorio" (with "pipeline" and "topo": its rows print inside
// the detail band before it), "sumario". Component kinds: "rotulo", "campo",
// "memo", "linha", "retangulo", "imagem" ("logotipo": true for the company
// logo, else a field), "pagina", "total_paginas", "data".
#pragma once

#include "platform/print/DisplayList.h"
#include "platform/sys/SysUtils.h"

#include <QImage>
#include <map>
#include <vector>

namespace vcl {

class TDataSet;
class TReport;

// A blob that is not a template of this format (an earlier designer's).
VCL_EXCEPTION_CLASS(ETemplateFormat, Exception)
// A template that names what its binding does not have, or holds a wrong value.
VCL_EXCEPTION_CLASS(ETemplateError, Exception)

inline const QString kTemplateFormatRefused = QStringLiteral("Layout em formato não suportado nesta versão");
constexpr int kTemplateVersion = 1;

enum class TTemplateBandKind { Title, PageHeader, PageFooter, GroupHeader, GroupFooter, Detail, SubReport, Summary };
enum class TTemplateKind { Label, DataField, Memo, Line, Rectangle, Image, PageNumber, PageCount, Date };

struct TTemplateFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TTemplateFont&) const = default;
};

struct TTemplateComponent {
    TTemplateKind Kind = TTemplateKind::Label;
    QString Name;
    double Left = 0, Top = 0, Width = 30, Height = 5;
    QString Text;       // labels and memos; the text before a page number or date
    QString Pipeline;   // data fields, field memos and field images
    QString Field;      // a memo with a field prints the field
    QString Mask;       // FormatFloat / FormatDateTime mask
    TTemplateFont Font;
    TTextAlign Alignment = TTextAlign::Left;
    bool WordWrap = false;
    bool Vertical = false;   // lines: vertical, else horizontal
    bool Logo = false;       // images: the company logo
    double PenWidth = 0.2645833;
    bool operator==(const TTemplateComponent&) const = default;
};

struct TTemplateBand {
    TTemplateBandKind Kind = TTemplateBandKind::Detail;
    double Height = 10;
    QString Pipeline;   // detail and sub-report
    QString Field;      // group bands
    double Top = 0;     // sub-report: its place in the detail band
    std::vector<TTemplateComponent> Components;
    bool operator==(const TTemplateBand&) const = default;
};

struct TReportTemplate {
    int Version = kTemplateVersion;
    double PageWidth = 210, PageHeight = 297;   // portrait
    bool Landscape = false;
    double Margins[4] = {6.35, 6.35, 6.35, 6.35};   // left, top, right, bottom
    QString PaperForm;   // the printer's paper form ("Custom"), empty: none
    std::vector<TTemplateBand> Bands;
    bool operator==(const TReportTemplate& o) const;
};

// The template's JSON text (UTF-8), stable for equal templates.
QByteArray TemplateToJson(const TReportTemplate& t);
// Reads a template. ETemplateFormat (kTemplateFormatRefused) for any other
// format or a later version; ETemplateError naming the band or component
// whose value is wrong.
TReportTemplate TemplateFromJson(const QByteArray& text);
// True when the bytes are a template of this format (any version).
bool IsTemplateText(const QByteArray& text);

// Kind names as the JSON writes them.
QString TemplateBandKindName(TTemplateBandKind k);
QString TemplateKindName(TTemplateKind k);

// What a template is built against: datasets by pipeline name, the logo.
struct TTemplateBinding {
    std::map<QString, TDataSet*> Pipelines;   // names compared case-insensitively
    QImage Logo;
};

// Builds the template onto an empty report (bands, groups, sub-reports,
// elements named after the components). ETemplateError naming an unknown
// pipeline; a field the pipeline's dataset lacks is named as soon as the
// dataset is open (at once, or when the report starts printing).
void BuildReportFromTemplate(const TReportTemplate& t, TReport& report, const TTemplateBinding& binding);

} // namespace vcl
