// Delivery receipts of the selected notes (ppComprovante: each note's items
// cut into pages of a number of lines, the titles and totals after the last
// page, the slaughter traceability on a page of its own) and the list of the
// stubs of the notes (ppCanhotos).
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/dialogs/U_eDoc_Impressao_Comprovantes.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The height follows from the font size at 0.45 mm a point, so a 12-point title is 5.4 mm high. An
// empty name leaves the label unnamed, for fixed texts that no code looks up.
TReportLabel* Texto(TReportContainer* c, const QString& nome, double l, double t, double w, const QString& texto,
                    double tamanho, bool negrito = false) {
    auto* r = new TReportLabel(c);
    if (!nome.isEmpty()) r->SetName(nome);
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// Binds a text to a column and names it after that column. A format also aligns it to the right,
// as numbers need; dates therefore get their format afterwards through SetDisplayFormat and stay
// on the left.
TReportDBText* Dado(TReportContainer* c, TDataSet* ds, const char* campo, double l, double t, double w,
                    double tamanho = 7, const char* formato = nullptr) {
    auto* r = new TReportDBText(c);
    r->SetName(QString::fromLatin1(campo));
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->Font().Size = tamanho;
    if (formato) {
        r->SetDisplayFormat(QString::fromLatin1(formato));
        r->SetAlignment(TTextAlign::Right);
    }
    return r;
}

TReportShape* Linha(TReportContainer* c, double l, double t, double w) {
    auto* s = new TReportShape(c);
    s->SetShape(TShapeKind::HorLine);
    s->SetBounds(l, t, w, 0.3);
    return s;
}

// The group footer's designed height (1.8954 in).
constexpr double kAlturaRodapeGrupo = 48.14;
// Used for the subreport and for its detail band alike; 13 lines take 54.6 mm.
constexpr double kAlturaLinhaItem = 4.2;

} // namespace

// Builds the queries, lays out both reports and connects their events. No query is opened here:
// that is left to the print methods and the band events, which use the members set here, so this
// has to run before any of them.
void TF_eDoc::montarComprovantes() {
    // One row per page of a note, with the item range it shows. With :linhas at 13, a note of 30
    // items gives pages 1, 2 and 3 with the ranges 1 to 13, 14 to 26 and 27 to 39, and
    // QUEBRA_FINAL 3. The inner join on the items means that a note without items gets no page.
    Q_ComprovanteQuebra = Consulta(this, QStringLiteral("Q_ComprovanteQuebra"), QStringLiteral(R"(SELECT X.ID_NOTA_FISCAL, X.NUMERO_DOCUMENTO, X.QUEBRA,
       CAST(ceil(X.ITENS / 13.0) AS integer) QUEBRA_FINAL,
       X.QUEBRA * CAST(:linhas AS integer) - (CAST(:linhas AS integer) - 1) INICIO_SELECAO,
       X.QUEBRA * CAST(:linhas AS integer) FIM_SELECAO
  FROM (SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO,
               CAST(ceil(I.LINHA / CAST(:linhas AS numeric)) AS integer) QUEBRA,
               (SELECT count(*) FROM KALDO_NFE.ITEM_NOTA I2 WHERE I2.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) ITENS
          FROM KALDO_NFE.NOTA_FISCAL NF
          JOIN (SELECT IT.ID_NOTA_FISCAL,
                       row_number() OVER (PARTITION BY IT.ID_NOTA_FISCAL ORDER BY IT.NUMERO_ITEM, IT.ID_ITEM_NOTA) LINHA
                  FROM KALDO_NFE.ITEM_NOTA IT) I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
         WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)) X
 ORDER BY X.NUMERO_DOCUMENTO, X.ID_NOTA_FISCAL, X.QUEBRA)"));
    // The lines of one page. LINHA has to be numbered in the same order as in Q_ComprovanteQuebra,
    // or INICIO and FIM would cut out other items. A KG item is priced by weight, the rest by
    // volumes: 12.5 kg at 20.00 with 3.00 of VALOR_ST gives 253.00.
    Q_Comprovante = Consulta(this, QStringLiteral("Q_Comprovante"), QStringLiteral(R"(SELECT L.*
  FROM (SELECT row_number() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) LINHA, NS.SEQUENCIAL_PEDIDO,
               I.CODIGO_PRODUTO, I.DESCRICAO, I.UNIDADE_MEDIDA, I.QUANTIDADE, I.VOLUMES, I.PESO_LIQUIDO, I.VALOR_UNITARIO,
               round(CASE WHEN upper(I.UNIDADE_MEDIDA) = 'KG' THEN COALESCE(I.PESO_LIQUIDO, I.QUANTIDADE, 0)
                          ELSE COALESCE(I.VOLUMES, 0) END * COALESCE(I.VALOR_UNITARIO, 0) + COALESCE(I.VALOR_ST, 0), 2)
                 VALOR_TOTAL
          FROM KALDO_NFE.ITEM_NOTA I
          LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL
         WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) L
 WHERE L.LINHA BETWEEN :INICIO AND :FIM
 ORDER BY L.LINHA)"));
    // The titles hang on the outgoing note and not on the fiscal note, hence the way through the
    // relation table and NOTA_SAIDA.
    Q_ComprovanteTitulos = Consulta(this, QStringLiteral("Q_ComprovanteTitulos"), QStringLiteral(R"(SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)"));
    // Aggregates without GROUP BY, so there is one row even for a note without items, and the text
    // columns need max() to be allowed. Each item is rounded before the sum, with the formula of
    // Q_Comprovante, so that the total equals the sum of the printed lines; change both together.
    Q_ComprovanteTotal = Consulta(this, QStringLiteral("Q_ComprovanteTotal"), QStringLiteral(R"(SELECT count(I.ID_ITEM_NOTA) ITENS, COALESCE(sum(I.VOLUMES), 0) VOLUMES, COALESCE(sum(I.PESO_LIQUIDO), 0) PESO,
       COALESCE(sum(round(CASE WHEN upper(I.UNIDADE_MEDIDA) = 'KG' THEN COALESCE(I.PESO_LIQUIDO, I.QUANTIDADE, 0)
                               ELSE COALESCE(I.VOLUMES, 0) END * COALESCE(I.VALOR_UNITARIO, 0) + COALESCE(I.VALOR_ST, 0), 2)), 0)
         VALOR_TOTAL,
       concat('Recebemos de ', max(E.RAZAO_SOCIAL), ' as mercadorias constantes da Nota Fiscal ',
              max(NF.NUMERO_DOCUMENTO), ' indicada ao lado.') RECIBO
  FROM KALDO_NFE.NOTA_FISCAL NF
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
  LEFT JOIN KALDO_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"));
    // Filtered by key 1, not by a single note: lots are summed over all the selected notes, so a
    // lot that went out on two of them appears once for each production date.
    Q_ComprovanteRastreabilidade = Consulta(this, QStringLiteral("Q_ComprovanteRastreabilidade"), QStringLiteral(R"(SELECT L.LOTE, L.DATA_PRODUCAO, sum(COALESCE(L.VOLUMES, 0)) VOLUMES, sum(COALESCE(L.PESO, 0)) PESO
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND L.LOTE IS NOT NULL
 GROUP BY L.LOTE, L.DATA_PRODUCAO
 ORDER BY L.LOTE, L.DATA_PRODUCAO)"));
    // Reads its notes from key 13, while the receipt queries read key 1, so the two selections do
    // not mix.
    Q_Canhotos = Consulta(this, QStringLiteral("Q_Canhotos"), QStringLiteral(R"(SELECT C.RAZAO_SOCIAL CLIENTE, NF.NUMERO_DOCUMENTO NOTA, NF.SERIE, NF.DATA_EMISSAO, NS.VALOR_TOTAL,
       NS.PLACA_VEICULO PLACA, NS.SEQUENCIAL_ROMANEIO, NS.NUMERO_CANHOTO
  FROM KALDO_NFE.NOTA_FISCAL NF
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 13)
   AND upper(NF.ESPECIE) = 'NFE'
 ORDER BY NS.SEQUENCIAL_ROMANEIO, NF.DATA_EMISSAO, NF.NUMERO_DOCUMENTO)"));
    // The format is set again after each opening, when the fields are there to be found. A missing
    // or non-numeric column makes the cast null and is left alone.
    Q_Canhotos->AfterOpen = [](TDataSet* ds) {
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR_TOTAL"))))
            f->SetDisplayFormat(QStringLiteral("#,0.00"));
    };

    // ---- the receipt
    ppComprovante = new TReport(this);
    ppComprovante->SetName(QStringLiteral("ppComprovante"));
    ppComprovante->SetPaperSize(TPaperSize::A4);
    ppComprovante->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppComprovante->SetTitle(QStringLiteral("Comprovante de Entrega"));
    ppComprovante->SetDataSet(Q_ComprovanteQuebra);
    auto* grupo = new TReportGroup(ppComprovante);
    // One page per break of a note: the heading on each, the note's footer
    // after its last lines only.
    grupo->SetBreakName(QStringLiteral("ID_NOTA_FISCAL"));
    // The value changes with every page, for example 501/1 and then 501/2, and each change starts
    // a new sheet. The slash keeps note 1 page 12 apart from note 11 page 2.
    grupo->Expression = [this] {
        return Variant(Q_ComprovanteQuebra->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString() + u'/' +
                       Q_ComprovanteQuebra->FieldByName(QStringLiteral("QUEBRA"))->AsString());
    };
    grupo->SetNewPage(true);
    ppGroupHeaderBand7 = grupo->HeaderBand();
    ppGroupHeaderBand7->SetName(QStringLiteral("ppGroupHeaderBand7"));
    ppGroupHeaderBand7->SetHeight(16);
    ppImage1SbrCompRast = new TReportImage(ppGroupHeaderBand7);
    ppImage1SbrCompRast->SetName(QStringLiteral("ppImage1SbrCompRast"));
    ppImage1SbrCompRast->SetBounds(0, 0, 28, 14);
    ppImage1SbrCompRast->SetStretch(true);
    Texto(ppGroupHeaderBand7, QString(), 32, 2, 120, QStringLiteral("COMPROVANTE DE ENTREGA"), 12, true);
    Texto(ppGroupHeaderBand7, QString(), 32, 9, 20, QStringLiteral("Nota Fiscal:"), 8, true);
    Dado(ppGroupHeaderBand7, Q_ComprovanteQuebra, "NUMERO_DOCUMENTO", 52, 9, 30, 8);

    // One band per page of a note: the page numbers, the copy, the lines.
    ppDetailBand8 = new TReportBand(ppComprovante, TBandKind::Detail);
    ppDetailBand8->SetName(QStringLiteral("ppDetailBand8"));
    ppDetailBand8->SetHeight(24);
    Texto(ppDetailBand8, QString(), 150, 0.5, 14, QStringLiteral("Página:"), 7, true);
    ppLabel368 = Texto(ppDetailBand8, QStringLiteral("ppLabel368"), 164, 0.5, 8, QString(), 7);
    Texto(ppDetailBand8, QString(), 172, 0.5, 6, QStringLiteral("de"), 7);
    ppLabel415 = Texto(ppDetailBand8, QStringLiteral("ppLabel415"), 178, 0.5, 8, QString(), 7);
    ppLabel387 = Texto(ppDetailBand8, QStringLiteral("ppLabel387"), 0, 0.5, 30, QString(), 8, true);
    // The widths add up to 197 mm, which fits the 197.3 mm that A4 leaves between the margins.
    // They are repeated in campos below and have to be changed in both places, or the headings
    // drift away from their values.
    const std::pair<const char*, double> colunas[] = {{"Item", 10}, {"Código", 22}, {"Descrição", 70}, {"Un.", 10},
                                                      {"Volumes", 18}, {"Peso", 22}, {"Unitário", 20}, {"Total", 25}};
    double x = 0;
    for (const auto& [titulo, largura] : colunas) {
        Texto(ppDetailBand8, QString(), x, 5, largura, QString::fromUtf8(titulo), 7, true);
        x += largura;
    }
    Linha(ppDetailBand8, 0, 9, 197);
    // The item lines come from a child report on Q_Comprovante, which ppDetailBand8BeforePrint
    // opens with the range of the page before they are printed.
    auto* sub = new TReportSubReport(ppDetailBand8);
    sub->SetBounds(0, 9.5, 197, kAlturaLinhaItem);
    TChildReport* itens = sub->ChildReport();
    itens->SetDataSet(Q_Comprovante);
    ppDetailBand10 = new TReportBand(itens, TBandKind::Detail);
    ppDetailBand10->SetName(QStringLiteral("ppDetailBand10"));
    ppDetailBand10->SetHeight(kAlturaLinhaItem);
    x = 0;
    const std::tuple<const char*, double, const char*> campos[] = {
        {"LINHA", 10, nullptr}, {"CODIGO_PRODUTO", 22, nullptr}, {"DESCRICAO", 70, nullptr}, {"UNIDADE_MEDIDA", 10, nullptr},
        {"VOLUMES", 18, "#,0"}, {"PESO_LIQUIDO", 22, "#,0.000"}, {"VALOR_UNITARIO", 20, "#,0.00"}, {"VALOR_TOTAL", 25, "#,0.00"}};
    for (const auto& [campo, largura, formato] : campos) {
        auto* d = new TReportDBText(ppDetailBand10);
        // One millimetre less than the column keeps a right-aligned number off the text of the
        // next one.
        d->SetBounds(x, 0.3, largura - 1, 3.5);
        d->SetDataSet(Q_Comprovante);
        d->SetDataField(QString::fromLatin1(campo));
        d->Font().Size = 7;
        if (formato) {
            d->SetDisplayFormat(QString::fromLatin1(formato));
            d->SetAlignment(TTextAlign::Right);
        }
        x += largura;
    }
    // Under the lines: the continuation, or the note's totals on its last page.
    ppLabel366 = Texto(ppDetailBand8, QStringLiteral("ppLabel366"), 0, 15, 100, QStringLiteral("Continua na próxima página..."), 7, true);
    ppLabel369 = Texto(ppDetailBand8, QStringLiteral("ppLabel369"), 0, 15, 12, QStringLiteral("Itens"), 7, true);
    // Kept together so that ppDetailBand8BeforePrint can show or hide them in one go; they share
    // their height on the page with ppLabel366, and only one of the two is visible. The left edges
    // repeat those of the columns above: VOLUMES starts at 10 + 22 + 70 + 10 = 112.
    totaisComprovante_ = {ppLabel369,
                          Dado(ppDetailBand8, Q_ComprovanteTotal, "ITENS", 12, 15, 10, 7, "#,0"),
                          Dado(ppDetailBand8, Q_ComprovanteTotal, "VOLUMES", 112, 15, 18, 7, "#,0"),
                          Dado(ppDetailBand8, Q_ComprovanteTotal, "PESO", 130, 15, 22, 7, "#,0.000"),
                          Dado(ppDetailBand8, Q_ComprovanteTotal, "VALOR_TOTAL", 172, 15, 25, 7, "#,0.00")};

    // After the note's last page: its titles and the receipt.
    ppGroupFooterBand4 = grupo->FooterBand();
    ppGroupFooterBand4->SetName(QStringLiteral("ppGroupFooterBand4"));
    // Only the starting height; ppDetailBand10AfterPrint lowers it line by line.
    ppGroupFooterBand4->SetHeight(kAlturaRodapeGrupo);
    Texto(ppGroupFooterBand4, QString(), 0, 1, 60, QStringLiteral("Títulos"), 8, true);
    auto* subTitulos = new TReportSubReport(ppGroupFooterBand4);
    subTitulos->SetBounds(0, 5, 120, 4);
    TChildReport* titulos = subTitulos->ChildReport();
    titulos->SetDataSet(Q_ComprovanteTitulos);
    auto* dt = new TReportBand(titulos, TBandKind::Detail);
    dt->SetHeight(4);
    Dado(dt, Q_ComprovanteTitulos, "NUMERO_TITULO", 0, 0.2, 40);
    Dado(dt, Q_ComprovanteTitulos, "DATA_VENCIMENTO", 40, 0.2, 30)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    Dado(dt, Q_ComprovanteTitulos, "VALOR", 70, 0.2, 30, 7, "#,0.00");
    auto* recibo = Dado(ppGroupFooterBand4, Q_ComprovanteTotal, "RECIBO", 0, 12, 197, 8);
    // The sentence holds the company's name, whose length is not known, so it may need a second
    // line.
    recibo->SetWordWrap(true);
    Linha(ppGroupFooterBand4, 0, 24, 90);
    Texto(ppGroupFooterBand4, QString(), 0, 25, 90, QStringLiteral("Data do Recebimento"), 6);
    Linha(ppGroupFooterBand4, 105, 24, 92);
    Texto(ppGroupFooterBand4, QString(), 105, 25, 92, QStringLiteral("Identificação e Assinatura do Recebedor"), 6);

    // The note's slaughter traceability, on a page of its own when there is any.
    ppSummaryBand5 = new TReportBand(ppComprovante, TBandKind::Summary);
    ppSummaryBand5->SetName(QStringLiteral("ppSummaryBand5"));
    ppSummaryBand5->SetHeight(10);
    Texto(ppSummaryBand5, QString(), 0, 0.5, 100, QStringLiteral("Rastreabilidade"), 9, true);
    auto* subRast = new TReportSubReport(ppSummaryBand5);
    subRast->SetBounds(0, 5.5, 197, 4);
    TChildReport* rast = subRast->ChildReport();
    rast->SetDataSet(Q_ComprovanteRastreabilidade);
    auto* dr = new TReportBand(rast, TBandKind::Detail);
    dr->SetHeight(4);
    Dado(dr, Q_ComprovanteRastreabilidade, "LOTE", 0, 0.2, 50);
    Dado(dr, Q_ComprovanteRastreabilidade, "DATA_PRODUCAO", 50, 0.2, 30)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    Dado(dr, Q_ComprovanteRastreabilidade, "VOLUMES", 80, 0.2, 25, 7, "#,0");
    Dado(dr, Q_ComprovanteRastreabilidade, "PESO", 105, 0.2, 30, 7, "#,0.000");

    // The page footer: the rule of the receipt of payment on delivery.
    ppFooterBand4 = new TReportBand(ppComprovante, TBandKind::PageFooter);
    ppFooterBand4->SetName(QStringLiteral("ppFooterBand4"));
    ppFooterBand4->SetHeight(12);
    Linha(ppFooterBand4, 0, 1, 197);
    Texto(ppFooterBand4, QStringLiteral("ppLabelReciboPagamento"), 0, 2, 197,
          QStringLiteral("Recebemos o valor desta nota fiscal no ato da entrega."), 7);
    Linha(ppFooterBand4, 120, 9, 77);

    // Connected last, when the bands and labels that the handlers touch have all been created.
    ppDetailBand8->BeforePrint = Method(this, &TF_eDoc::ppDetailBand8BeforePrint);
    ppDetailBand10->AfterPrint = Method(this, &TF_eDoc::ppDetailBand10AfterPrint);
    ppGroupFooterBand4->BeforePrint = Method(this, &TF_eDoc::ppGroupFooterBand4BeforePrint);
    ppGroupHeaderBand7->BeforePrint = Method(this, &TF_eDoc::ppGroupHeaderBand7BeforePrint);
    ppSummaryBand5->BeforePrint = Method(this, &TF_eDoc::ppSummaryBand5BeforePrint);
    ppSummaryBand5->AfterPrint = Method(this, &TF_eDoc::ppSummaryBand5AfterPrint);
    // Each run starts with the copy count at zero and the logo marked as not loaded, because the
    // report object is kept and printed again.
    ppComprovante->BeforePrint = [this](TReportBody*) {
        viasComprovante_ = 0;
        ppImage1SbrCompRast->SetTag(0);
    };

    // ---- the stub list
    ppCanhotos = new TReport(this);
    ppCanhotos->SetName(QStringLiteral("ppCanhotos"));
    ppCanhotos->SetPaperSize(TPaperSize::A4);
    ppCanhotos->SetOrientation(TPageOrientation::Landscape);
    ppCanhotos->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppCanhotos->SetTitle(QStringLiteral("Relação de Canhotos"));
    ppCanhotos->SetDataSet(Q_Canhotos);
    auto* cab = new TReportBand(ppCanhotos, TBandKind::PageHeader);
    cab->SetHeight(14);
    Texto(cab, QString(), 0, 1, 150, QStringLiteral("Relação de Canhotos"), 12, true);
    // The widths add up to 278 mm, within the 284.3 mm of a landscape A4 between its margins. A
    // null column name marks a space to be filled in by hand.
    const std::tuple<const char*, const char*, double, const char*> colunasCanhoto[] = {
        {"Romaneio", "SEQUENCIAL_ROMANEIO", 22, nullptr}, {"Cliente", "CLIENTE", 90, nullptr},
        {"Nota", "NOTA", 22, nullptr},       {"Série", "SERIE", 12, nullptr},
        {"Emissão", "DATA_EMISSAO", 22, nullptr}, {"Valor", "VALOR_TOTAL", 28, "#,0.00"},
        {"Placa", "PLACA", 22, nullptr},      {"Canhoto", "NUMERO_CANHOTO", 30, nullptr},
        {"Assinatura", nullptr, 30, nullptr}};
    auto* det = new TReportBand(ppCanhotos, TBandKind::Detail);
    det->SetHeight(6);
    x = 0;
    for (const auto& [titulo, campo, largura, formato] : colunasCanhoto) {
        Texto(cab, QString(), x, 9, largura, QString::fromUtf8(titulo), 7, true);
        if (campo) {
            auto* d = Dado(det, Q_Canhotos, campo, x, 1, largura - 1, 7, formato);
            if (QLatin1String(campo) == QLatin1String("DATA_EMISSAO")) d->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        } else {
            // The signature has no data behind it, so each row gets a rule to sign on, 2 mm
            // shorter than the column to leave a gap to the row's edge.
            Linha(det, x, 5, largura - 2);
        }
        x += largura;
    }
}

// ---------------------------------------------------------------- the receipt's events

void TF_eDoc::ppDetailBand8BeforePrint(TReportBand*, bool&) {
    // Runs before each page of a note and points the detail queries at the current row of
    // Q_ComprovanteQuebra. What is set here has to be ready before the lines and the footer print.
    const Variant nota = Q_ComprovanteQuebra->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value();
    Q_Comprovante->Close();
    Q_Comprovante->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_Comprovante->ParamByName(QStringLiteral("INICIO")).SetValue(Q_ComprovanteQuebra->FieldByName(QStringLiteral("INICIO_SELECAO"))->Value());
    Q_Comprovante->ParamByName(QStringLiteral("FIM")).SetValue(Q_ComprovanteQuebra->FieldByName(QStringLiteral("FIM_SELECAO"))->Value());
    Q_Comprovante->Open();
    ppFooterBand4->SetVisible(true);
    // Key 13 collects order numbers here, not note ids, which is why imprimeRelacaoCanhotos clears
    // it before it uses the same key.
    if (!Q_Comprovante->IsEmpty()) InsereClausulaIn(13, Q_Comprovante->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
    Q_ComprovanteTitulos->Close();
    Q_ComprovanteTitulos->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_ComprovanteTitulos->Open();
    Q_ComprovanteTotal->Close();
    Q_ComprovanteTotal->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_ComprovanteTotal->Open();
    // Of the pages 1, 2 and 3 of a 30-item note only the third equals QUEBRA_FINAL; it shows the
    // totals and the others the continuation text.
    const bool ultima = Q_ComprovanteQuebra->FieldByName(QStringLiteral("QUEBRA_FINAL"))->AsInteger() ==
                        Q_ComprovanteQuebra->FieldByName(QStringLiteral("QUEBRA"))->AsInteger();
    // The tag carries the decision on to ppGroupFooterBand4BeforePrint, which prints the footer
    // only at 1.
    ppGroupFooterBand4->SetTag(ultima ? 1 : 0);
    ppLabel366->SetVisible(!ultima);
    for (TReportElement* e : totaisComprovante_) e->SetVisible(ultima);
    ppLabel387->SetCaption(viasComprovante_++ == 0 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via"));
    ppLabel368->SetCaption(Q_ComprovanteQuebra->FieldByName(QStringLiteral("QUEBRA"))->AsString());
    ppLabel415->SetCaption(Q_ComprovanteQuebra->FieldByName(QStringLiteral("QUEBRA_FINAL"))->AsString());
    // Back to the full height for each page, since the lines of the page before have lowered it.
    ppGroupFooterBand4->SetHeight(kAlturaRodapeGrupo);
}

void TF_eDoc::ppDetailBand10AfterPrint(TReportBand*, bool printed) {
    // The footer gives up the room the lines took, down to what it holds.
    if (printed) ppGroupFooterBand4->SetHeight(std::max(30.0, ppGroupFooterBand4->Height() - ppDetailBand10->Height()));
}

// The group breaks on every page, so without this test titles and receipt would follow each page
// instead of the last one. The totals are opened again for this note because the receipt sentence
// comes from them.
void TF_eDoc::ppGroupFooterBand4BeforePrint(TReportBand*, bool& printBand) {
    printBand = ppGroupFooterBand4->Tag() == 1;
    if (!printBand) return;
    Q_ComprovanteTotal->Close();
    Q_ComprovanteTotal->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(Q_ComprovanteQuebra->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    Q_ComprovanteTotal->Open();
}

// Loads the company's logo once per run; the tag is reset when the report starts, and later pages
// keep the picture already set.
void TF_eDoc::ppGroupHeaderBand7BeforePrint(TReportBand*, bool&) {
    if (ppImage1SbrCompRast->Tag() != 0) return;
    // Marked before the attempt, so a logo that fails to load is not tried again on every page.
    // The receipt then prints without it.
    ppImage1SbrCompRast->SetTag(1);
    try {
        if (auto logo = LogotipoEmpresa()) ppImage1SbrCompRast->SetPicture(*logo);
    } catch (const Exception&) {
    }
}

// Reads the lots again when the band is due, so the new page and the band itself rest on the same
// result: with no lots there is neither a blank sheet nor a heading.
void TF_eDoc::ppSummaryBand5BeforePrint(TReportBand*, bool& printBand) {
    Q_ComprovanteRastreabilidade->Close();
    Q_ComprovanteRastreabilidade->Open();
    ppSummaryBand5->SetNewPage(!Q_ComprovanteRastreabilidade->IsEmpty());
    printBand = !Q_ComprovanteRastreabilidade->IsEmpty();
}

// After the summary the payment footer stays visible only if there were no lots and the company's
// parameter asks for it. ppDetailBand8BeforePrint turns it on again for the pages of notes.
void TF_eDoc::ppSummaryBand5AfterPrint(TReportBand*, bool) {
    abrirParametrosVendasComprovante();
    ppFooterBand4->SetVisible(Q_ComprovanteRastreabilidade->IsEmpty() && imprimeReciboPagamentoEntrega_);
}

// One setting rules the whole run: that of the company of the lowest note id in key 1 that has
// sales parameters. Without such a company the flag is false.
void TF_eDoc::abrirParametrosVendasComprovante() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT COALESCE(P.IMPRIME_RECIBO_PGTO_ENTREGA, 0) IMPRIME_RECIBO_PGTO_ENTREGA
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
 ORDER BY NF.ID_NOTA_FISCAL
 LIMIT 1)"));
    q.Open();
    imprimeReciboPagamentoEntrega_ = !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA"))->AsInteger() == 1;
}

// ---------------------------------------------------------------- the actions

double TF_eDoc::documentoSemValidadeFiscal(double id_nota_fiscal) {
    // Looks up the flag in the order category of the outgoing note. A note without an outgoing
    // note or a category gives 0, the same as a category that does not set the flag.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT COALESCE(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL"))->AsFloat();
}

// Prints the notes held under key 1 of CLAUSULA_IN, which is not filled here and has to contain
// the selection already. All that the first page depends on is opened and set before the report
// starts.
void TF_eDoc::imprimeComprovante(int linhas, bool preview) {
    Q_ComprovanteQuebra->Close();
    // The parameter changes only while the query is closed, and the opening after it computes the
    // pages anew.
    Q_ComprovanteQuebra->ParamByName(QStringLiteral("linhas")).SetAsInteger(linhas);
    Q_ComprovanteQuebra->Open();
    abrirParametrosVendasComprovante();
    // The traceability part starts on a new page, and is left out when empty.
    Q_ComprovanteRastreabilidade->Close();
    Q_ComprovanteRastreabilidade->Open();
    ppSummaryBand5->SetNewPage(!Q_ComprovanteRastreabilidade->IsEmpty());
    // This decides on the band before the report starts; ppSummaryBand5BeforePrint repeats the
    // test while printing.
    ppSummaryBand5->SetVisible(!Q_ComprovanteRastreabilidade->IsEmpty());
    ppComprovante->SetDeviceType(preview ? TReportDevice::Screen : TReportDevice::Printer);
    if (preview) ppComprovante->Preview();
    else ppComprovante->Print();
}

// Moves the selected notes into key 13, from which Q_Canhotos reads, and prints one list for all
// of them.
void TF_eDoc::imprimeRelacaoCanhotos(bool preview) {
    // Needed even when the click has just cleared the key: the receipts printed in between have
    // put order numbers there, which would be read as note ids.
    LimpaClausulaIn(13);
    QList<Variant> notas;
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next())
        notas << Q_NFeSelecionada->FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
    InsereClausulaIn(13, notas);
    Q_Canhotos->Close();
    Q_Canhotos->Open();
    // Reached without NFe documents among the notes, for instance; no empty list is printed and no
    // message shown.
    if (Q_Canhotos->IsEmpty()) return;
    ppCanhotos->SetDeviceType(preview ? TReportDevice::Screen : TReportDevice::Printer);
    if (preview) ppCanhotos->Preview();
    else ppCanhotos->Print();
}

// Checks the selection, asks what to print and prints it. One refused note stops the run for all,
// before the dialog appears.
void TF_eDoc::btnComprovanteClick(TObject*) {
    try {
        TQuery* selecao = selecionarNFe();
        if (selecao->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), mtWarning, mbOKOnly);
            return;
        }
        QString recusadas;
        // A note passes on any one of four grounds: situation A, situation C, a forma_emissao
        // other than 1, or a category without fiscal validity. The last needs a query and stands
        // at the end, so it runs only for notes that the others have not let through. The loop
        // does not stop at the first refusal, so the message can name all of them.
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = selecao->FieldByName(QStringLiteral("situacao"))->AsString();
            if (s == QLatin1String("A") || s == QLatin1String("C") ||
                selecao->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() != 1 ||
                documentoSemValidadeFiscal(selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat()) != 0)
                continue;
            if (!recusadas.isEmpty()) recusadas += QStringLiteral(", ");
            recusadas += selecao->FieldByName(QStringLiteral("numero_documento"))->AsString();
        }
        if (!recusadas.isEmpty()) {
            MessageDlg(QStringLiteral("Nota(s) fiscal(is) ") + recusadas +
                           QStringLiteral(" não autorizada(s), cancelada(s) ou denegada(s)! Comprovante não impresso."),
                       mtWarning, mbOKOnly);
            return;
        }
        // Starts the run with an empty key 13, before the receipts add their orders to it.
        LimpaClausulaIn(13);
        auto* dialogo = CreateForm<TF_eDoc_Impressao_Comprovantes>(this);
        // Frees the dialog on every way out: after printing, on the return when it is cancelled,
        // and when a print method throws. The dialog's choices are read until the end, so it
        // cannot be freed earlier.
        struct Libera {
            TF_eDoc_Impressao_Comprovantes* d;
            ~Libera() { d->Free(); }
        } libera{dialogo};
        if (dialogo->ShowModal() != mrOk) return;
        // The 13 lines a page must agree with the 13.0 that Q_ComprovanteQuebra divides by for
        // QUEBRA_FINAL. With another number the last page would no longer be recognised, and
        // totals and footer would be missing or come too early. It has nothing to do with key 13
        // of CLAUSULA_IN.
        if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, dialogo->vVisualiza);
        // Comes after the receipts and may reuse their key, since they have finished with it by
        // then.
        if (dialogo->cbxRelacaoCanhotos->Checked()) imprimeRelacaoCanhotos(dialogo->vVisualiza);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Reported, not swallowed: the log shows what stopped the receipts.
        exibirLog(e.Message(), clRed);
    }
}

} // namespace kaldo
