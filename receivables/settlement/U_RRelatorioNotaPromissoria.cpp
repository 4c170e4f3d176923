/*
 * Prints promissory notes, one for each title in list 0 of KALDO.CLAUSULA_IN. Q_Relatorio drives
 * the detail band; before each note is printed, DetailBand1BeforePrint opens Q_Titulos for that
 * title and writes the due date and the value in words into two pairs of labels. The subreport
 * under the note then lists the origin titles from Q_Titulos. Positions and sizes are in
 * millimetres within a printable width of 190.1. List 0 must be filled before
 * ImprimeNotasPromissorias is called.
 */
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"

#include "core/Extenso.h"
#include "platform/db/db.h"
#include "platform/print/ReportText.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_RRelatorioNotaPromissoria* F_RRelatorioNotaPromissoria = nullptr;

namespace {

// The titles of list 0 with their client and company.
constexpr const char* kRelatorio = R"(SELECT T.SEQUENCIAL_TITULO_RECEBER,
       to_char(T.DATA_VENCIMENTO, 'DD') DIA_VENCIMENTO,
       (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro', 'Outubro',
              'Novembro', 'Dezembro'])[CAST(extract(month FROM T.DATA_VENCIMENTO) AS integer)] MES_VENCIMENTO,
       to_char(T.DATA_VENCIMENTO, 'YYYY') ANO_VENCIMENTO,
       T.NUMERO_TITULO, T.VALOR,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA,
       COALESCE(E.CIDADE, '') || '/' || COALESCE(E.UF, '') CIDADE_UF,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,
       'RG: ' || COALESCE(C.INSCRICAO_ESTADUAL, '') RG_CLIENTE,
       COALESCE(C.ENDERECO, '') || ' ' || COALESCE(C.NUMERO, '') || ' - ' || COALESCE(C.BAIRRO, '') || ' - ' ||
       COALESCE(C.CIDADE, '') || '/' || COALESCE(C.UF, '') ENDERECO_CLIENTE,
       COALESCE(E.CIDADE, '') || '/' || COALESCE(E.UF, '') || ', ' || to_char(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// The origin titles of the note's conversion and their settlement by it:
// nothing writes LINK_RECEBIMENTO_NOTA, the conversion's own rows say it.
constexpr const char* kTitulos = R"(SELECT O.NUMERO_TITULO, O.VALOR, F.VALOR_LIQUIDO
  FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER D
  JOIN KALDO_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = D.SEQUENCIAL_CONVERSAO
  JOIN KALDO_FIN.TITULO_RECEBER O ON O.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  LEFT JOIN KALDO_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_CONVERSAO = D.SEQUENCIAL_CONVERSAO
                                          AND F.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_RECEBER
 WHERE D.SEQUENCIAL_TITULO_DESTINO = CAST(:titulo AS numeric)
 ORDER BY O.NUMERO_TITULO, O.SEQUENCIAL_TITULO_RECEBER)";

// Places a fixed text 4.5 mm high at l, t with width w, in millimetres from the corner of the
// band. The returned label is kept by the callers that change it later.
TReportLabel* Rotulo(TReportContainer* b, const char* nome, const QString& texto, double l, double t, double w,
                     double tamanho = 9, bool negrito = false, TTextAlign a = TTextAlign::Left) {
    auto* r = ElementoRelatorio<TReportLabel>(b, QString::fromLatin1(nome), l, t, w, 4.5);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    r->SetAlignment(a);
    return r;
}

// Works like Rotulo but prints a field of the current row of d. The element name is separate from
// the field name because NUMERO_TITULO and VALOR are printed from both queries, the second time as
// T_NUMERO_TITULO and T_VALOR.
TReportDBText* Dado(TReportContainer* b, TDataSet* d, const char* nome, const char* campo, double l, double t, double w,
                    double tamanho = 9, bool negrito = false, TTextAlign a = TTextAlign::Left, const char* formato = "") {
    auto* r = ElementoRelatorio<TReportDBText>(b, QString::fromLatin1(nome), l, t, w, 4.5);
    r->SetDataSet(d);
    r->SetDataField(QString::fromLatin1(campo));
    r->SetDisplayFormat(QString::fromLatin1(formato));
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    r->SetAlignment(a);
    return r;
}

void Linha(TReportContainer* b, const QString& nome, TShapeKind k, double l, double t, double w, double h) {
    auto* s = ElementoRelatorio<TReportShape>(b, nome, l, t, w, h);
    s->SetShape(k);
}

// The left and right sides of the frame over a band's height.
void Lados(TReportBand* b, double largura) {
    // Each side is a box 1 mm wide centred on the edge: the left one runs from -0.5 to 0.5, and
    // the right one, for a width of 190.1, from 189.6 to 190.6.
    Linha(b, b->Name() + QStringLiteral("_E"), TShapeKind::VertLine, -0.5, 0, 1, b->HeightMm());
    Linha(b, b->Name() + QStringLiteral("_D"), TShapeKind::VertLine, largura - 0.5, 0, 1, b->HeightMm());
}

// Each repeat adds a space and a star, two characters, so the filling can also be wrapped at its
// spaces.
QString Repete(int n) { return QStringLiteral(" *").repeated(n); }

// The longest start of `s` that fits in `largura` mm in `fonte`.
QString CortaNaBorda(const QString& s, const TReportFont& fonte, double largura) {
    // Binary search over the length of the prefix. The first lo characters are known to fit, with
    // 0 as the starting case, and lengths above hi are known not to, so the loop ends on the
    // longest prefix that fits.
    int lo = 0, hi = static_cast<int>(s.size());
    while (lo < hi) {
        // The middle is rounded up because lo is set to m itself. With lo 3 and hi 4, rounding
        // down would give 3 again and the loop would not end.
        const int m = (lo + hi + 1) / 2;
        // The small tolerance keeps a text that fills the width exactly from being cut because of
        // rounding.
        if (ReportTextWidth(s.left(m), fonte) <= largura + 1e-6) lo = m;
        else hi = m - 1;
    }
    return s.left(lo);
}

} // namespace

void PreencheLinhasExtenso(const QString& texto, TReportLabel* linha1, TReportLabel* linha2) {
    // The stars are added before wrapping, so a short text runs on into them and fills its line.
    // Both lines are broken at the width of linha1.
    const QStringList linhas =
        WrapReportText(texto + Repete(300), linha1->Font(), linha1->BoundsMm().width(), true);
    // value() returns an empty string for a line that is not there, which then becomes a line of
    // stars. The 80 repeats, 160 characters, carry the line past the label's edge so that the cut
    // ends it there.
    const QString primeira = linhas.value(0) + Repete(80);
    const QString segunda = linhas.value(1) + Repete(80);
    linha1->SetCaption(CortaNaBorda(primeira, linha1->Font(), linha1->BoundsMm().width()));
    linha2->SetCaption(CortaNaBorda(segunda, linha2->Font(), linha2->BoundsMm().width()));
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(TComponent* owner) : TF_Relatorio_Default(owner) {
    SetName(QStringLiteral("F_RRelatorioNotaPromissoria"));
    SetTitle(QStringLiteral("Nota Promissória"));
    // Width 210.1 less two margins of 10 leaves the 190.1 that PrintableWidthMm returns below, so
    // paper and margins must be set before it is read. The height leaves 117.6 mm.
    SetCustomPaperSize(210.1, 137.6);
    SetMargins(10, 10, 10, 10);
    // Prints the form even when list 0 gives no title.
    SetPrintIfEmpty(true);
    QRBand2->SetEnabled(false);
    QRBand4->SetEnabled(false);

    Q_Relatorio = new TQuery(this);
    Q_Relatorio->SetName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Relatorio->SQL().SetText(QString::fromUtf8(kRelatorio));
    Q_Titulos = new TQuery(this);
    Q_Titulos->SetName(QStringLiteral("Q_Titulos"));
    Q_Titulos->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Titulos->SQL().SetText(QString::fromUtf8(kTitulos));
    SetDataSet(Q_Relatorio);

    Extenso1 = new TExtenso(this);
    Extenso1->SetName(QStringLiteral("Extenso1"));
    Extenso2 = new TExtenso(this);
    Extenso2->SetName(QStringLiteral("Extenso2"));
    // The currency words are replaced by a space, so that a day or a year is spelled as a plain
    // number. The callers trim what is left at the ends.
    Extenso2->MoedaSingular = Extenso2->MoedaPlural = QStringLiteral(" ");
    Extenso2->CentavoSingular = Extenso2->CentavoPlural = QStringLiteral(" ");

    const double W = PrintableWidthMm();   // 190.1
    TDataSet* q = Q_Relatorio;
    DetailBand1 = new TReportBand(this, TBandKind::Detail);
    DetailBand1->SetName(QStringLiteral("DetailBand1"));
    // Of the 117.6 mm printable height, 78 go to the note and 39.6 remain for the origin titles,
    // so a second note never fits on the same page.
    DetailBand1->SetHeight(78);
    Linha(DetailBand1, QStringLiteral("ShapeTopo"), TShapeKind::HorLine, 0, -0.5, W, 1);
    // Lados reads the height of the band, so it has to follow SetHeight.
    Lados(DetailBand1, W);
    TReportBand* b = DetailBand1;
    // The due date, top right.
    Rotulo(b, "lbVencimento", QStringLiteral("Vencimento"), 100, 3, 22);
    Dado(b, q, "DIA_VENCIMENTO", "DIA_VENCIMENTO", 122, 3, 7, 9, true, TTextAlign::Center);
    Rotulo(b, "lbDe1", QStringLiteral("de"), 129, 3, 5, 9, false, TTextAlign::Center);
    Dado(b, q, "MES_VENCIMENTO", "MES_VENCIMENTO", 134, 3, 27, 9, true, TTextAlign::Center);
    Rotulo(b, "lbDe2", QStringLiteral("de"), 161, 3, 5, 9, false, TTextAlign::Center);
    Dado(b, q, "ANO_VENCIMENTO", "ANO_VENCIMENTO", 166, 3, 22, 9, true, TTextAlign::Center);
    // Number and value.
    Rotulo(b, "lbNumero", QStringLiteral("Nº"), 3, 11, 8, 11, true);
    Dado(b, q, "NUMERO_TITULO", "NUMERO_TITULO", 11, 11, 60, 11, true);
    Dado(b, q, "VALOR", "VALOR", 120, 11, 68, 11, true, TTextAlign::Right, "#,##0.00");
    // The due date in words.
    Rotulo(b, "lbAos", QStringLiteral("Ao (s)"), 3, 20, 12);
    // These labels start empty and are filled for each note. The first is 173 mm wide because it
    // begins after "Ao (s)", the second 185.
    Linha1ExtensoData = Rotulo(b, "Linha1ExtensoData", QString(), 15, 20, 173);
    Linha2ExtensoData = Rotulo(b, "Linha2ExtensoData", QString(), 3, 26, 185);
    Rotulo(b, "lbPagarei", QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 60, 32, 128, 9, false,
           TTextAlign::Right);
    // The company.
    Rotulo(b, "lbAo", QStringLiteral("ao"), 3, 38, 6);
    Dado(b, q, "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_EMPRESA", 9, 38, 110, 9, true);
    Rotulo(b, "lbCnpjEmpresa", QStringLiteral("CPF/CNPJ"), 122, 38, 18);
    Dado(b, q, "CGC_EMPRESA", "CGC_EMPRESA", 140, 38, 48);
    // The value in words.
    Rotulo(b, "lbQuantia", QStringLiteral("ou à sua ordem, a quantia de"), 3, 44, 47);
    Linha1ValorExtenso = Rotulo(b, "Linha1ValorExtenso", QString(), 50, 44, 138);
    Linha2ValorExtenso = Rotulo(b, "Linha2ValorExtenso", QString(), 3, 50, 185);
    Rotulo(b, "lbMoeda", QStringLiteral("em moeda corrente deste país, pagável em "), 3, 56, 66);
    Dado(b, q, "CIDADE_UF", "CIDADE_UF", 69, 56, 80);
    // The client, the place and date, the signature.
    Rotulo(b, "lbEmitente", QStringLiteral("Emitente:"), 3, 62, 17);
    Dado(b, q, "RAZAO_SOCIAL_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 20, 62, 95, 9, true);
    Dado(b, q, "DATA_EMISSAO", "DATA_EMISSAO", 118, 62, 70, 9, false, TTextAlign::Center);
    Rotulo(b, "lbCnpjCliente", QStringLiteral("CPF/CNPJ:"), 3, 67, 17);
    Dado(b, q, "CGC_CLIENTE", "CGC_CLIENTE", 21, 67, 44);
    Dado(b, q, "RG_CLIENTE", "RG_CLIENTE", 66, 67, 50);
    Rotulo(b, "lbEndereco", QStringLiteral("Endereço:"), 3, 72, 17);
    Dado(b, q, "ENDERECO_CLIENTE", "ENDERECO_CLIENTE", 20, 72, 95);
    Linha(b, QStringLiteral("ShapeAssinatura"), TShapeKind::HorLine, 122, 71, 64, 1);
    DetailBand1->BeforePrint = [this](TReportBand* s, bool& p) { DetailBand1BeforePrint(s, p); };

    // The origin titles, under the note.
    SubReport1 = ElementoRelatorio<TReportSubReport>(DetailBand1, QStringLiteral("SubReport1"), 0, 77.5, W, 0.5);
    TChildReport* filho = SubReport1->ChildReport();
    filho->SetDataSet(Q_Titulos);
    // A note without origin titles still gets the heading and the closing line of the frame.
    filho->SetPrintIfEmpty(true);
    HeaderTitulos = new TReportBand(filho, TBandKind::ColumnHeader);
    HeaderTitulos->SetName(QStringLiteral("HeaderTitulos"));
    HeaderTitulos->SetHeight(5.5);
    Lados(HeaderTitulos, W);
    Rotulo(HeaderTitulos, "lbNumeroTitulo", QStringLiteral("Número Título"), 80, 0.5, 35, 8, true);
    Rotulo(HeaderTitulos, "lbValorTitulo", QStringLiteral("Valor Título"), 117, 0.5, 33, 8, true, TTextAlign::Right);
    Rotulo(HeaderTitulos, "lbValorLiquidado", QStringLiteral("Valor Liquidado"), 152, 0.5, 35, 8, true, TTextAlign::Right);
    DetailTitulos = new TReportBand(filho, TBandKind::Detail);
    DetailTitulos->SetName(QStringLiteral("DetailTitulos"));
    DetailTitulos->SetHeight(4.5);
    Lados(DetailTitulos, W);
    lbReferente = Rotulo(DetailTitulos, "lbReferente", QStringLiteral("Nota Promissória referente ao(s) Título(s) :"), 3, 0, 75, 8);
    Dado(DetailTitulos, Q_Titulos, "T_NUMERO_TITULO", "NUMERO_TITULO", 80, 0, 35, 8);
    Dado(DetailTitulos, Q_Titulos, "T_VALOR", "VALOR", 117, 0, 33, 8, false, TTextAlign::Right, "#,##0.00");
    Dado(DetailTitulos, Q_Titulos, "T_VALOR_LIQUIDO", "VALOR_LIQUIDO", 152, 0, 35, 8, false, TTextAlign::Right, "#,##0.00");
    // 5.5 The heading on the first row only.
    HeaderTitulos->BeforePrint = [this](TReportBand*, bool&) { lbReferente->SetEnabled(true); };
    // HeaderTitulos switches the text on for each note and the first row actually printed switches
    // it off. A row that was not printed leaves it on for the next.
    DetailTitulos->AfterPrint = [this](TReportBand*, bool printed) {
        if (printed) lbReferente->SetEnabled(false);
    };
    auto* fim = new TReportBand(filho, TBandKind::Summary);
    fim->SetName(QStringLiteral("SummaryTitulos"));
    fim->SetHeight(6);
    // The summary closes the frame: its line is centred on the top edge of the band, where the
    // last row ends.
    Linha(fim, QStringLiteral("ShapeFim"), TShapeKind::HorLine, 0, -0.5, W, 1);
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(TReportBand*, bool&) {
    TDataSet* q = Q_Relatorio;
    // 5.1
    Q_Titulos->Close();
    // The parameter is the title of the current note. The query has to be reopened here, before
    // the subreport in this band prints, or it would list the titles of the previous note.
    Q_Titulos->ParamByName(QStringLiteral("titulo")).SetValue(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
    Q_Titulos->Open();
    // 5.2
    Extenso2->SetValue(q->FieldByName(QStringLiteral("DIA_VENCIMENTO"))->AsString().toDouble());
    // Extenso2 serves both the day and the year, so the words for the day are taken before the
    // next SetValue. For 05/03/2024 the day "05" becomes 5, and the text reads the day in words, "
    // dia(s) do mês de Março do ano de " and the year in words.
    QString data = Extenso2->Text().trimmed() + QStringLiteral(" dia(s) do mês de ") +
                   q->FieldByName(QStringLiteral("MES_VENCIMENTO"))->AsString() + QStringLiteral(" do ano de ");
    Extenso2->SetValue(q->FieldByName(QStringLiteral("ANO_VENCIMENTO"))->AsString().toDouble());
    data += Extenso2->Text().trimmed();
    // 5.3
    Extenso1->SetValue(q->FieldByName(QStringLiteral("VALOR"))->AsFloat());
    // 5.4
    PreencheLinhasExtenso(data, Linha1ExtensoData, Linha2ExtensoData);
    // The labels are 138 and 185 mm wide, and the text is wrapped for the first of them.
    PreencheLinhasExtenso(Extenso1->Text(), Linha1ValorExtenso, Linha2ValorExtenso);
}

void ImprimeNotasPromissorias(TComponent* owner) {
    // Not owned by the caller: freed here.
    (void)owner;
    // The report has no owner, so this pointer alone frees it when the function ends, also after
    // an exception.
    std::unique_ptr<TF_RRelatorioNotaPromissoria> r(new TF_RRelatorioNotaPromissoria(nullptr));
    F_RRelatorioNotaPromissoria = r.get();
    // Declared after r and therefore destroyed before it: the global is back to null before the
    // report is freed, also when opening or previewing throws.
    struct Limpa {
        ~Limpa() { F_RRelatorioNotaPromissoria = nullptr; }
    } limpa;
    r->Q_Relatorio->Close();
    r->Q_Relatorio->Open();
    r->Preview();
}

} // namespace kaldo
