// The report "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"
// of the XML mapping screens' "&Imprimir Divergencias": A4 portrait, margins
// of 6.35 mm, the company's name, one line per divergence (import date, user,
// code and text of the tax authority's answer, key) and the footer
// "Sistemas Corporativos - KALDO", user, issue time and page. One layout for
// every mapping screen, each giving its own divergence query.
#pragma once

namespace vcl {
class TComponent;
class TDataSet;
class TReport;
class TReportImage;
class TReportLabel;
} // namespace vcl

namespace kaldo {

struct TRelatorioDivergenciaXML {
    vcl::TReport* ppRDivergencia = nullptr;
    vcl::TReportImage* ppImage1 = nullptr;   // the company logo, loaded once by the screen's before-print
    vcl::TReportLabel* ppLabelUsuario = nullptr;
};

// The report owned by `dono` over `divergencias` (DATA_IMPORTACAO,
// USUARIO_IMPORTACAO, CODIGO_RETORNO_SEFAZ, DESCRICAO_SEFAZ, CHAVE_NFE,
// RAZAO_SOCIAL).
TRelatorioDivergenciaXML MontaRelatorioDivergenciaXML(vcl::TComponent* dono, vcl::TDataSet* divergencias);

// The report's before-print: the company logo, read once, and the user.
void PreparaRelatorioDivergenciaXML(const TRelatorioDivergenciaXML& relatorio);

} // namespace kaldo
