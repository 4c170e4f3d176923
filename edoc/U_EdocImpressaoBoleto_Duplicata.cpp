// The duplicata print of the boleto generation form: the duplicatas of the
// notes in selection list 8, two equal copies on an A4 page. The document
// centre opens Q_Duplicata and previews ppRpDuplicata.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "platform/db/db.h"
#include "platform/print/Report.h"

#include <QImage>

namespace kaldo {

using namespace vcl;

namespace {

// Two copies take 282 mm of the 284.3 mm that A4 (297 mm) leaves between margins of 6.35 mm. Above
// 142.15 mm the pair would no longer fit on one page.
constexpr double kAltura = 141.0;   // one copy, mm
// 210 mm less twice the 6.35 mm passed to SetMargins in montarDuplicata, so the two have to change
// together.
constexpr double kLargura = 197.3;  // A4 less the margins

// Positions and widths are in mm, `tamanho` in points. The height follows from the font size and
// holds one line of text: 7 points give 3.85 mm, which fits the 4 mm step between the payer rows.
TReportLabel* Rotulo(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho = 7,
                     bool negrito = false) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.55);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// The height holds a single line here too, so a caller with a longer text turns on word wrap and
// sets its own height afterwards, as Copia does for VALOR_EXTENSO and RECONHECIMENTO. `campo` has
// to match a column alias of the query in montarDuplicata; the compiler does not notice a renamed
// one.
TReportDBText* Campo(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* campo,
                     const QString& formato = QString(), double tamanho = 8, bool negrito = false) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, tamanho * 0.55);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->SetDisplayFormat(formato);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

void Caixa(TReportContainer* c, double l, double t, double w, double h) {
    auto* s = new TReportShape(c);
    s->SetShape(TShapeKind::Rectangle);
    s->SetBounds(l, t, w, h);
}

// One copy of the duplicata, `via` in its corner, at `topo` on the detail band.
void Copia(TReportBand* b, TDataSet* ds, double topo, const QString& via) {
    // The frame is 4 mm shorter than the copy, which leaves the gap between the two: the first
    // frame ends at 137 mm and the second starts at 141 mm.
    Caixa(b, 0, topo, kLargura, kAltura - 4);
    auto* logo = new TReportImage(b);
    logo->SetBounds(2, topo + 2, 30, 16);
    logo->SetStretch(true);
    // The first character of `via` keeps the names apart: ppDBImageLogo1 and ppDBImageLogo2. No
    // picture is set here, since it depends on the row; the band's BeforePrint supplies it.
    logo->SetName(QStringLiteral("ppDBImageLogo") + via.left(1));
    Campo(b, ds, 36, topo + 2, 120, "NOME_EMPRESA", QString(), 11, true);
    Campo(b, ds, 36, topo + 8, 120, "ENDERECO_EMPRESA");
    Campo(b, ds, 36, topo + 12, 120, "BAIRRO_EMPRESA");
    Campo(b, ds, 36, topo + 16, 150, "CIDADE_EMPRESA");
    Campo(b, ds, 36, topo + 20, 150, "INSCRICAO_EMPRESA");
    Rotulo(b, 170, topo + 2, 25, via, 9, true);
    Rotulo(b, 140, topo + 24, 35, QStringLiteral("DATA DE EMISSÃO:"), 7, true);
    Campo(b, ds, 172, topo + 24, 24, "DATA_EMISSAO", QStringLiteral("dd/mm/yyyy"));

    // The invoice and duplicata boxes.
    const double y = topo + 30;
    // Each block is placed from the one above it: y is topo + 30, s is topo + 54, e is topo + 88
    // and a is topo + 120. Moving one moves all that follow, and the signature captions, which now
    // end near topo + 125, have to stay inside the 137 mm frame.
    Caixa(b, 2, y, 60, 16);
    Rotulo(b, 4, y + 1, 56, QStringLiteral("F A T U R A"), 8, true);
    Rotulo(b, 4, y + 6, 12, QStringLiteral("Valor"));
    Campo(b, ds, 16, y + 6, 44, "VALOR_FATURA", QStringLiteral("#,##0.00"));
    Rotulo(b, 4, y + 11, 12, QStringLiteral("Número"));
    Campo(b, ds, 16, y + 11, 44, "NUMERO_FATURA");
    Caixa(b, 64, y, 100, 16);
    Rotulo(b, 66, y + 1, 96, QStringLiteral("D U P L I C A T A"), 8, true);
    Rotulo(b, 66, y + 6, 12, QStringLiteral("Valor"));
    Campo(b, ds, 78, y + 6, 30, "VALOR_DUPLICATA", QStringLiteral("#,##0.00"));
    Rotulo(b, 110, y + 6, 14, QStringLiteral("Número"));
    Campo(b, ds, 124, y + 6, 38, "NUMERO_DUPLICATA");
    Rotulo(b, 66, y + 11, 14, QStringLiteral("Pedido"));
    Campo(b, ds, 80, y + 11, 28, "NUMERO_PEDIDO");
    Rotulo(b, 110, y + 11, 20, QStringLiteral("Vencimento"));
    Campo(b, ds, 130, y + 11, 32, "DATA_VENCIMENTO", QStringLiteral("dd/mm/yyyy"));
    Caixa(b, 166, y, 29, 16);
    Rotulo(b, 167, y + 1, 27, QStringLiteral("Para uso da Instituição Financeira"), 5);

    Rotulo(b, 2, y + 18, 20, QStringLiteral("Desconto de "));
    Campo(b, ds, 22, y + 18, 24, "DESCONTO", QStringLiteral("#,##0.00"));
    Rotulo(b, 48, y + 18, 8, QStringLiteral("até"));
    Campo(b, ds, 56, y + 18, 24, "DATA_DESCONTO", QStringLiteral("dd/mm/yyyy"));

    // The payer.
    const double s = y + 24;
    // Field and label are paired by index, so both arrays need the same order and the eight
    // entries the loop counts on. CIDADE_SACADO fills two rows, Município and Praça Pagto. The
    // last row starts at s + 28; a ninth would run into the box at s + 34.
    const char* campos[] = {"NOME_SACADO", "ENDERECO_SACADO", "CIDADE_SACADO", "UF_SACADO",
                            "CEP_SACADO",  "CIDADE_SACADO",   "CNPJ_SACADO",   "INSCRICAO_SACADO"};
    const QString rotulos[] = {QStringLiteral("Nome Sacado:"),   QStringLiteral("Endereço:"),
                               QStringLiteral("Município:"),     QStringLiteral("Estado:"),
                               QStringLiteral("Cep:"),           QStringLiteral("Praça Pagto.:"),
                               QStringLiteral("Insc. CNPJ N°:"), QStringLiteral("Inscr. Est. N°:")};
    for (int i = 0; i < 8; ++i) {
        Rotulo(b, 4, s + i * 4, 24, rotulos[i], 7, true);
        Campo(b, ds, 30, s + i * 4, 160, campos[i]);
    }
    const double e = s + 34;
    Caixa(b, 2, e, 20, 12);
    Rotulo(b, 3, e + 2, 18, QStringLiteral("VALOR POR"), 7, true);
    Rotulo(b, 3, e + 6, 18, QStringLiteral("EXTENSO"), 7, true);
    auto* extenso = Campo(b, ds, 24, e + 1, 170, "VALOR_EXTENSO");
    extenso->SetWordWrap(true);
    // From e + 1 to e + 11, so a wrapped amount stays level with the 12 mm box beside it.
    extenso->SetHeight(10);

    auto* texto = Campo(b, ds, 2, e + 15, 192, "RECONHECIMENTO", QString(), 7);
    texto->SetWordWrap(true);
    texto->SetHeight(8);
    // The acknowledgement text ends at e + 23, which leaves 9 mm of blank paper above the lines
    // for the signatures.
    const double a = e + 32;
    auto linha = [b](double l, double t, double w) {
        auto* r = new TReportShape(b);
        r->SetShape(TShapeKind::HorLine);
        r->SetBounds(l, t, w, 0.3);
    };
    linha(4, a, 40);
    linha(60, a, 60);
    linha(135, a, 60);
    Rotulo(b, 4, a + 1, 40, QStringLiteral("Data do Aceite"));
    Rotulo(b, 60, a + 1, 60, QStringLiteral("Assinatura do Sacado"));
    Rotulo(b, 135, a + 1, 60, QStringLiteral("Assinatura do emitente"));
}

} // namespace

// Builds the query, data source and report without opening the query. The list is read when
// Q_Duplicata is opened, so it has to be filled before that.
void TF_eDocImpressaoBoleto::montarDuplicata() {
    Q_Duplicata = new TQuery(this);
    Q_Duplicata->SetName(QStringLiteral("Q_Duplicata"));
    Q_Duplicata->SetDatabaseName(QStringLiteral("Data_Base"));
    // X pairs titles with notes by two routes: a title linked to the note brings its own value,
    // one linked to the note's order brings the note's total. UNION merges two rows only if title,
    // note and value all agree. The order is a LEFT JOIN, so a note without one still prints.
    // CONCAT skips nulls, so a missing phone does not blank the whole line. The title's key ends
    // the sort, which keeps titles with equal due dates in a fixed order.
    Q_Duplicata->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/
       E.RAZAO_SOCIAL NOME_EMPRESA, CONCAT(E.ENDERECO, ', ', E.NUMERO) ENDERECO_EMPRESA, E.BAIRRO BAIRRO_EMPRESA,
       CONCAT(E.CIDADE, '-', E.UF, '             ', 'Fone ', E.TELEFONE) CIDADE_EMPRESA,
       CONCAT('Insc. CNPJ: ', E.CGC, '             ', 'Insc. Est.: ', E.INSCRICAO_ESTADUAL) INSCRICAO_EMPRESA,
       NS.NOTA_SAIDA NUMERO_FATURA, NS.VALOR_TOTAL VALOR_FATURA, P.NUMERO_PEDIDO,
       T.NUMERO_TITULO NUMERO_DUPLICATA, X.VALOR_DUPLICATA,
       NS.DATA_EMISSAO, T.DATA_VENCIMENTO, T.DESCONTO, T.DATA_DESCONTO,
       C.RAZAO_SOCIAL NOME_SACADO, C.ENDERECO ENDERECO_SACADO, C.CIDADE CIDADE_SACADO, C.UF UF_SACADO,
       C.CEP CEP_SACADO, KALDO.FORMATA_CNPJ(C.CNPJ) CNPJ_SACADO, C.INSCRICAO_ESTADUAL INSCRICAO_SACADO,
       CONCAT('**', KALDO.EXTENSO(X.VALOR_DUPLICATA), '**') VALOR_EXTENSO,
       NS.SEQUENCIAL_NOTA_SAIDA, E.LOGOTIPO,
       CONCAT('Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ',
              E.RAZAO_SOCIAL, '., ou à sua ordem na praça e vencimento acima indicados.') RECONHECIMENTO,
       T.SEQUENCIAL_TITULO_RECEBER
  FROM (SELECT R.SEQUENCIAL_TITULO_RECEBER, R.SEQUENCIAL_NOTA_SAIDA, T1.VALOR VALOR_DUPLICATA
          FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
          JOIN KALDO_FIN.TITULO_RECEBER T1 ON T1.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
         WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)
        UNION
        SELECT R.SEQUENCIAL_TITULO_RECEBER, N2.SEQUENCIAL_NOTA_SAIDA, N2.VALOR_TOTAL
          FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
          JOIN KALDO_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
         WHERE N2.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)) X
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = X.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NS.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KALDO.EMPRESAS_PERMITIDAS EP)
 ORDER BY C.RAZAO_SOCIAL, NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)"));
    DS_Duplicata = new TDataSource(this);
    DS_Duplicata->SetName(QStringLiteral("DS_Duplicata"));
    DS_Duplicata->SetDataSet(Q_Duplicata);

    ppRpDuplicata = new TReport(this);
    ppRpDuplicata->SetName(QStringLiteral("ppRpDuplicata"));
    ppRpDuplicata->SetTitle(QStringLiteral("Duplicata"));
    ppRpDuplicata->SetPaperSize(TPaperSize::A4);
    ppRpDuplicata->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppRpDuplicata->SetDataSet(Q_Duplicata);
    auto* detalhe = new TReportBand(ppRpDuplicata, TBandKind::Detail);
    detalhe->SetName(QStringLiteral("ppDetailBand1"));
    // The band prints once per row and fills the page, so each title gets a sheet of its own with
    // both copies.
    detalhe->SetHeight(2 * kAltura);
    Copia(detalhe, Q_Duplicata, 0, QStringLiteral("1ª Via"));
    Copia(detalhe, Q_Duplicata, kAltura, QStringLiteral("2ª Via"));
    // The company's logo of the row, on both copies.
    detalhe->BeforePrint = [this, detalhe](TReportBand*, bool&) {
        QImage logo;
        // The image is a fresh one for each row. If LOGOTIPO is empty or unreadable the load
        // leaves it null, so the logo of the row before is not carried over.
        logo.loadFromData(Q_Duplicata->FieldByName(QStringLiteral("LOGOTIPO"))->AsBytes());
        // Every image on the band gets the logo, whatever its name; a further image with other
        // content would need to be told apart here.
        for (TReportElement* e : detalhe->Elements())
            if (auto* img = dynamic_cast<TReportImage*>(e)) img->SetPicture(logo);
    };
}

} // namespace kaldo
