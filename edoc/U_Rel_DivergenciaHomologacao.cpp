/*
 * Builds a report that sets the old and new values of changed boleto fields side by side, and
 * shows it in a preview on screen. The constructor creates the query and the whole layout in code,
 * once per form, leaving the title and user labels blank. Pr_ImprimeDivergenciaHomologacao then
 * opens the query, fills those labels, runs the preview and closes the query again. The two share
 * the logoCarregado_ flag, through which the logo is fetched once in each run.
 */
#include "edoc/U_Rel_DivergenciaHomologacao.h"

#include "core/U_KALDO.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"

#include <QImage>

namespace kaldo {

using namespace vcl;

namespace {

// The height follows the font size: 8 gives 4.4, the height of the data fields, and 12 gives 6.6.
TReportLabel* Rotulo(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho = 8,
                     bool negrito = false) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.55);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// The control takes the column's name as its own. With multilinha a long value wraps and the field
// grows downwards from its 4.4 height instead of staying on one line.
TReportDBText* Campo(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* campo,
                     bool multilinha = false) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, 4.4);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->Font().Size = 8;
    r->SetName(QString::fromLatin1(campo));
    if (multilinha) {
        r->SetWordWrap(true);
        r->SetStretch(true);
    }
    return r;
}

} // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    qryDivergencia = new TQuery(this);
    qryDivergencia->SetName(QStringLiteral("qryDivergencia"));
    qryDivergencia->SetDatabaseName(QStringLiteral("Data_Base"));
    // Takes no parameters, so it lists the whole divergence table. Agency and bank are outer
    // joins, which keeps a divergence whose account has no matching agency or bank; the other
    // tables must match. A company with code 3 shows as "(03)" followed by its name.
    qryDivergencia->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/
       CONCAT(E.ID_ESPECIE_COBRANCA, ' - ', E.DESCRICAO) ESPECIE_COBRANCA_DESCRICAO,
       CONCAT('(', LPAD(CAST(EM.CODIGO_EMPRESA AS VARCHAR), 2, '0'), ')', EM.RAZAO_SOCIAL) RAZAO_SOCIAL,
       CONCAT(B.CODIGO_BANCO, ' - ', B.NOME) BANCO_DESCRICAO,
       CONCAT(A.CODIGO_AGENCIA, ' - ', A.NOME) AGENCIA_DESCRICAO,
       CONCAT(CC.NUMERO_CONTA, '-', CC.DIGITO, ' - ', CC.NOME) CONTA_DESCRICAO,
       D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO
  FROM KALDO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D
  JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA
  LEFT JOIN KALDO_FIN.AGENCIA A ON A.CODIGO_BANCO = CC.CODIGO_BANCO AND A.CODIGO_AGENCIA = CC.CODIGO_AGENCIA
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
 ORDER BY D.CAMPO_ALTERADO)"));

    ppRelatorio = new TReport(this);
    ppRelatorio->SetName(QStringLiteral("ppRelatorio"));
    // US Letter in millimetres. With margins of 6.35 the printable width is 203.2, and the
    // rightmost box, the page number, ends at 200.
    ppRelatorio->SetCustomPaperSize(215.9, 279.4);
    ppRelatorio->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppRelatorio->SetDataSet(qryDivergencia);
    TDataSet* q = qryDivergencia;
    auto* cabecalho = new TReportBand(ppRelatorio, TBandKind::PageHeader);
    cabecalho->SetHeight(46);
    ppImageLogo = new TReportImage(cabecalho);
    ppImageLogo->SetBounds(0, 0, 30, 16);
    ppImageLogo->SetStretch(true);
    ppLabelTitulo = Rotulo(cabecalho, 40, 2, 150, QString(), 12, true);
    const std::pair<const char*, const char*> linhas[] = {{"Empresa:", "RAZAO_SOCIAL"},
                                                          {"Banco:", "BANCO_DESCRICAO"},
                                                          {"Agência:", "AGENCIA_DESCRICAO"},
                                                          {"Conta Corrente:", "CONTA_DESCRICAO"},
                                                          {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}};
    // The five lines start at 18, 22.5, 27, 31.5 and 36, the last ending at 40.4, just above the
    // column titles at 41. A sixth line would run into them unless those titles and the band
    // height of 46 move too.
    double y = 18;
    for (const auto& [rotulo, campo] : linhas) {
        Rotulo(cabecalho, 0, y, 30, QString::fromUtf8(rotulo), 8, true);
        Campo(cabecalho, q, 32, y, 160, campo);
        y += 4.5;
    }
    Rotulo(cabecalho, 0, 41, 60, QStringLiteral("Campo Alterado"), 8, true);
    Rotulo(cabecalho, 62, 41, 65, QStringLiteral("Valor Antigo"), 8, true);
    Rotulo(cabecalho, 130, 41, 65, QStringLiteral("Valor Novo"), 8, true);
    auto* detalhe = new TReportBand(ppRelatorio, TBandKind::Detail);
    detalhe->SetHeight(5);
    // The left edges 0, 62 and 130 repeat those of the column titles in the header and have to
    // change together with them.
    Campo(detalhe, q, 0, 0.5, 60, "CAMPO_ALTERADO");
    Campo(detalhe, q, 62, 0.5, 65, "VALOR_ANTIGO", true);
    Campo(detalhe, q, 130, 0.5, 65, "VALOR_NOVO", true);
    auto* rodape = new TReportBand(ppRelatorio, TBandKind::PageFooter);
    rodape->SetHeight(6);
    Rotulo(rodape, 0, 1, 40, QStringLiteral("VERANTIS Software"), 7);
    Rotulo(rodape, 45, 1, 14, QStringLiteral("Usuário:"), 7);
    // Left blank here and kept in a member, because the user's name is filled in at print time.
    ppLabelUsuario = Rotulo(rodape, 59, 1, 40, QString(), 7);
    Rotulo(rodape, 105, 1, 14, QStringLiteral("Emissão:"), 7);
    auto* emissao = new TReportSystemData(rodape);
    emissao->SetData(TSystemDataKind::DateTime);
    // In this format nn stands for the minutes, as mm is the month.
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy h:nn"));
    emissao->SetBounds(119, 1, 30, 4);
    emissao->Font().Size = 7;
    auto* pagina = new TReportSystemData(rodape);
    pagina->SetData(TSystemDataKind::PageNumber);
    pagina->SetBounds(180, 1, 20, 4);
    pagina->Font().Size = 7;
    // The company's logo, once per report run.
    ppRelatorio->BeforePrint = [this](TReportBody*) {
        if (logoCarregado_) return;
        // Set before the look-up, so a company without a logo is not looked up again in the same
        // run.
        logoCarregado_ = true;
        if (auto logo = LogotipoEmpresa()) ppImageLogo->SetPicture(*logo);
    };
}

// The query is closed and opened again on each call, so a second print from the same form shows
// the current rows.
void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    qryDivergencia->Close();
    qryDivergencia->Open();
    ppLabelUsuario->SetCaption(UsuarioAtual());
    ppLabelTitulo->SetCaption(QStringLiteral("Divergências Homologação Boleto"));
    ppRelatorio->SetDeviceType(TReportDevice::Screen);
    // Lets the next BeforePrint fetch the logo again; it has to be reset before Execute starts the
    // report.
    logoCarregado_ = false;
    F_Preview = CreateForm<TF_Preview>(this);
    try {
        F_Preview->Execute(ppRelatorio);
    } catch (...) {
        // A failure in the preview gets the same clean-up as the normal end, then goes on to the
        // caller. Clearing the pointer keeps F_Preview from pointing at a freed form.
        F_Preview->Free();
        F_Preview = nullptr;
        qryDivergencia->Close();
        throw;
    }
    F_Preview->Free();
    F_Preview = nullptr;
    // Closed only after Execute has returned, since the report reads its rows from this query.
    qryDivergencia->Close();
}

} // namespace kaldo
