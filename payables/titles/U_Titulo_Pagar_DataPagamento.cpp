/*
 * Asks for a payment date and produces payment receipts in six A4 layouts whose bands, labels and
 * bound fields are built in code. Relatorio builds a layout's report on first request, keeps it,
 * and returns it with the pp members pointing at that report's own labels and memos. During
 * printing, a band's BeforePrint handler reads the current row of the driving query, opens the
 * payee queries the layout needs and writes computed texts through those members. Because the
 * reports share the members, print a report after its own Relatorio call and before calling it for
 * another layout.
 */
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h"

#include "core/Extenso.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_recibo_sql;

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// The part after the semicolon is the pattern for negative amounts. 1234.5 prints with a thousands
// separator and two decimals, and -1234.5 prints the same way with a leading minus.
const QString kFormatoCampo = QStringLiteral("#,0.00;-#,0.00");
// Full discharge: the payee declares nothing more is owed. ValoresF picks between this text and
// the shorter kFechamentoParcial, which only acknowledges the receipt; the other payee layouts
// carry the full wording as a fixed label.
const QString kFechamentoTotal = QStringLiteral(
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
const QString kFechamentoParcial = QStringLiteral("Por ser verdade, firmo o presente recibo. ");
// The second copy of the two-copy layouts lies this much lower.
constexpr double kSegundaVia = 138.9;

// Returns the query closed, with its SQL loaded but no parameter set. The SQL text is read as
// UTF-8 because it may hold accented names, while the component name is plain Latin-1.
TQuery* NovaQuery(TComponent* owner, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(owner, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Literals with accents go through here, field names included: "Endereço" is looked up as a
// column, so decoding its bytes as Latin-1 would give a name that matches no field.
QString U(const char* s) { return QString::fromUtf8(s); }

// Takes the size before the bold flag, whereas RotuloArial expects bold first and size second; the
// call swaps them. Keep that in mind when replacing one call with the other.
TReportLabel* Texto(TReportContainer* b, const char* texto, double l, double t, double w, double tamanho, bool negrito = false,
                    TTextAlign alinha = TTextAlign::Left) {
    return RotuloArial(b, U(texto), l, t, w, negrito, tamanho, alinha);
}

// Positions are in millimetres, as the 197.3 wide lines show: A4 is 210 wide, less two margins of
// 6.35. The height is half the font size, so size 8 gives 4.0 and size 7 gives 3.5; callers that
// need more call SetHeight afterwards. The element name is derived from the field, with spaces
// turned into underscores.
TReportDBText* Campo(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w, double tamanho,
                     bool negrito = false, TTextAlign alinha = TTextAlign::Left) {
    auto* c = new TReportDBText(b);
    c->SetName(QStringLiteral("pp_") + QString::fromUtf8(campo).replace(QLatin1Char(' '), QLatin1Char('_')));
    c->SetDataSet(ds);
    c->SetDataField(U(campo));
    c->SetBounds(l, t, w, tamanho * 0.5);
    c->SetAlignment(alinha);
    c->Font().Name = QStringLiteral("Arial");
    c->Font().Size = tamanho;
    c->Font().Bold = negrito;
    return c;
}

// Right-aligns the amount and applies the shared number format. The element is returned so that a
// caller can still override the alignment or height, as MontaViaF does when the amount stands
// inside a sentence.
TReportDBText* Valor(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w, double tamanho, bool negrito) {
    TReportDBText* c = Campo(b, ds, campo, l, t, w, tamanho, negrito, TTextAlign::Right);
    c->SetDisplayFormat(kFormatoCampo);
    return c;
}

// The name is copied into a QString before returning, so callers may pass the temporary buffer
// that qPrintable gives them; it lives until the end of the calling expression.
TReportMemo* Memo(TReportContainer* b, const char* nome, double l, double t, double w, double h, double tamanho, bool negrito = false,
                  TTextAlign alinha = TTextAlign::Left) {
    auto* m = new TReportMemo(b);
    m->SetName(QString::fromLatin1(nome));
    m->SetBounds(l, t, w, h);
    m->SetAlignment(alinha);
    m->Font().Name = QStringLiteral("Arial");
    m->Font().Size = tamanho;
    m->Font().Bold = negrito;
    return m;
}

void Caixa(TReportContainer* b, double l, double t, double w, double h) {
    auto* s = new TReportShape(b);
    s->SetShape(TShapeKind::Rectangle);
    s->SetBounds(l, t, w, h);
}

void Linha(TReportContainer* b, double l, double t, double w) {
    auto* s = new TReportShape(b);
    s->SetShape(TShapeKind::HorLine);
    s->SetBounds(l, t, w, 0.3);
}

TReportImage* NovoLogo(TReportContainer* b, double l, double t) {
    auto* i = new TReportImage(b);
    i->SetName(QStringLiteral("ppLogo"));
    i->SetBounds(l, t, 36.8, 11.9);
    i->SetStretch(true);
    return i;
}

// Copies are counted from 0 in the arrays and from 1 in element names: base "ppExtenso" with via 0
// gives "ppExtenso1", with via 1 "ppExtenso2".
QString Nome(const char* base, int via) { return QString::fromLatin1(base) + QString::number(via + 1); }

} // namespace

// Creates the dialog's controls and the queries but opens none of the queries; that happens when a
// report is run. B_OK is not created here, so it must already exist when the TFilter constructor
// returns, or attaching the click handler at the end would fail.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    SetCaption(QStringLiteral("Informe a data"));
    SetClientWidth(200);
    SetClientHeight(90);
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {16, 40, 90, 13});
    Label1->SetCaption(QStringLiteral("Data Pagamento"));
    data_pagamento = Make<TDateEdit>(this, this, QStringLiteral("data_pagamento"), {16, 56, 100, 21});
    Label1->SetFocusControl(data_pagamento);
    Extenso1 = new TExtenso(this);
    Extenso1->SetName(QStringLiteral("Extenso1"));
    Extenso1->MoedaSingular = QStringLiteral("real");
    Extenso1->MoedaPlural = QStringLiteral("reais");
    Extenso1->CentavoSingular = QStringLiteral("centavo");
    Extenso1->CentavoPlural = QStringLiteral("centavos");
    v_lista_valor_liquidado = QStringLiteral("N");

    Q_Empresa_Report = NovaQuery(this, "Q_Empresa_Report", sql::kEmpresaReport);
    Q_Firma = NovaQuery(this, "Q_Firma", sql::kFirma);
    Q_Recibo = NovaQuery(this, "Q_Recibo", sql::kRecibo);
    // Q_Recibo takes its date at the moment it is opened, so whoever opens it gets the date then
    // in the edit without setting the parameter. Q_HistoricoPagamento has no such hook and gets
    // its date in AbreHistoricoPagamento.
    Q_Recibo->BeforeOpen = Method(this, &TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen);
    Q_Pagamento = NovaQuery(this, "Q_Pagamento", sql::kPagamento);
    Q_FormaPagamento = NovaQuery(this, "Q_FormaPagamento", sql::kFormaPagamento);
    Q_HistoricoPagamento = NovaQuery(this, "Q_HistoricoPagamento", sql::kHistoricoPagamento);
    Q_Recibo_layoutA = NovaQuery(this, "Q_Recibo_layoutA", sql::kReciboLayoutA);
    Q_DataProposta = NovaQuery(this, "Q_DataProposta", sql::kDataProposta);

    B_OK->OnClick = Method(this, &TF_Titulo_Pagar_DataPagamento::B_OKClick);
}

// ===================================================================== dialog and queries

void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject*) {
    if (data_pagamento->IsEmpty()) {
        MessageDlg(QStringLiteral("Informe uma data válida !"), mtError, TMsgDlgButtons() << mbOK);
        // In the VCL, focusing a control on a hidden or disabled window raises an exception, hence
        // the two checks before SetFocus.
        if (Showing() && data_pagamento->CanFocus()) data_pagamento->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

// Gives the chosen day without its time part, or a null Variant when the edit is empty, cannot be
// converted, or lies outside the range from 1 January 1970 to 3650 days after today. 31 December
// 1969 therefore yields null and the next day is accepted. Callers must test isNull before reading
// the value.
Variant TF_Titulo_Pagar_DataPagamento::DataAceita() const {
    if (data_pagamento->IsEmpty()) return Variant();
    TDateTime d = 0;
    try {
        d = DateOf(data_pagamento->Date());
    } catch (const EConvertError&) {
        return Variant();
    }
    if (d < EncodeDate(1970, 1, 1) || d > Date() + 3650) return Variant();
    return Variant::fromValue(d);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(TDataSet*) {
    const Variant d = DataAceita();
    TParam& p = Q_Recibo->ParamByName(QStringLiteral("data"));
    // A null date clears the parameter, so the query runs with NULL instead of the value left from
    // an earlier opening.
    if (d.isNull()) p.Clear();
    else p.SetAsDateTime(d.value<TDateTime>());
}

// Opening a dataset that is already active does nothing, so it is closed first; without that, the
// second payee's receipt would show the first payee's payment. The same close, set, open order
// holds in the two methods below.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento(const Variant& favorecido) {
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(favorecido);
    Q_Pagamento->Open();
}

void TF_Titulo_Pagar_DataPagamento::AbreFormaPagamento(const Variant& favorecido) {
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(favorecido);
    Q_FormaPagamento->Open();
}

// Needs the date as well as the payee, and re-reads it from the edit for each payee. As in
// Q_ReciboBeforeOpen, a date that DataAceita rejects is sent as NULL.
void TF_Titulo_Pagar_DataPagamento::AbreHistoricoPagamento(const Variant& favorecido) {
    Q_HistoricoPagamento->Close();
    Q_HistoricoPagamento->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(favorecido);
    const Variant d = DataAceita();
    TParam& p = Q_HistoricoPagamento->ParamByName(QStringLiteral("data"));
    if (d.isNull()) p.Clear();
    else p.SetAsDateTime(d.value<TDateTime>());
    Q_HistoricoPagamento->Open();
}

// Returns the amount in words within parentheses, using the currency names set on Extenso1 in the
// constructor. Extenso1 is shared, so the text has to be read right after the value is set.
QString TF_Titulo_Pagar_DataPagamento::PorExtenso(double valor) {
    Extenso1->SetValue(valor);
    return QStringLiteral("(") + Extenso1->Text() + QStringLiteral(")");
}

// True for the two layouts whose handlers go through Historico, which looks up the payments of the
// chosen date.
bool TF_Titulo_Pagar_DataPagamento::PedeData(const QString& layout) {
    return layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
}

// True for the layouts that Relatorio bases on Q_Recibo and groups by payee. Layout A is left out
// because it runs on Q_Recibo_layoutA and groups by title. The comparison is exact, so case
// matters.
bool TF_Titulo_Pagar_DataPagamento::PorFavorecido(const QString& layout) {
    for (const char* l : {"LAYOUT_B", "LAYOUT_C", "LAYOUT_D", "LAYOUT_E", "LAYOUT_F"})
        if (layout == QLatin1String(l)) return true;
    return false;
}

// ===================================================================== print handlers

void TF_Titulo_Pagar_DataPagamento::ValoresB() {
    const QString palavras = PorExtenso(Q_Recibo->FieldByName(QStringLiteral("VALOR_TITULO"))->AsFloat());
    for (TReportLabel* l : ppExtenso)
        if (l) l->SetCaption(palavras);
    AbrePagamento(Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
}

// Fills the texts of layouts C and D from the payments of the current payee. limite caps the
// payment lines and the observation lines separately, and 0 means no cap. Layout D has a single
// copy and no observation memos, so the missing elements stay null and each write is guarded.
void TF_Titulo_Pagar_DataPagamento::Historico(int limite) {
    // 3.1
    for (int v = 0; v < 2; ++v)
        for (TReportMemo* m : {ppFormas[v], ppTitulosObs[v], ppObservacoes[v]})
            if (m) m->Clear();
    v_valor_titulo = 0;
    AbreHistoricoPagamento(Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    TQuery* h = Q_HistoricoPagamento;
    QString texto;
    // 3.2
    if (!h->IsEmpty()) {
        h->First();
        // The heading depends on how many payments there are and whether the settlement day equals
        // the payment day. One payment settled the same day reads "total"; with three payments and
        // matching days it reads "final"; a missing or different settlement day reads "parcial". A
        // count below one leaves the heading empty.
        const double qtd = h->FieldByName(QStringLiteral("QTD_BAIXAS"))->AsFloat();
        TField* baixa = h->FieldByName(QStringLiteral("DATA_BAIXA"));
        // The null test comes first so that a title without a settlement date counts as different
        // and its date is not converted.
        const bool difere = baixa->IsNull() || DateOf(baixa->AsDateTime()) !=
                                                   DateOf(h->FieldByName(QStringLiteral("DATA_PAGAMENTO"))->AsDateTime());
        if (qtd == 1)
            texto = difere ? U("referente ao pagamento parcial do(s):") : U("referente ao pagamento total do(s):");
        else if (qtd > 1)
            texto = difere ? U("referente ao pagamento parcial do(s):") : U("referente ao pagamento final do(s):");
        // The total is taken from the first row as the query delivers it; the loop below does not
        // add amounts up. With no rows it stays at the 0 set above, and the receipt shows zero.
        v_valor_titulo = h->FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO"))->AsFloat();
    }
    // 3.3 and 3.4
    int formas = 0, obs = 0;
    QString tituloAnterior;
    bool primeiro = true;
    // Goes back to the first row and walks the whole result. With limite 4 and six rows, the first
    // four descriptions are listed; the loop still continues, because a later row may hold one of
    // the four observations allowed.
    for (h->First(); !h->Eof(); h->Next()) {
        if (limite == 0 || formas < limite) {
            for (TReportMemo* m : ppFormas)
                if (m) m->Lines().append(h->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            ++formas;
        }
        const QString observacao = h->FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
        // A row without an observation uses up none of the observation limit and does not touch
        // tituloAnterior, so a title's number appears beside its first printed observation even
        // when earlier rows of that title had none.
        if (observacao.isEmpty() || (limite != 0 && obs >= limite)) continue;
        const QString titulo = h->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString();
        // Repeated titles get a single blank in place of their number. Rows for titles 10, 10 and
        // 12 give number, blank, number. The blank still adds a line, which keeps the number memo
        // level with the observation memo beside it. primeiro forces the number on the first line,
        // when there is no earlier title to compare with.
        const QString rotulo = primeiro || titulo != tituloAnterior ? h->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString()
                                                                    : QStringLiteral(" ");
        tituloAnterior = titulo;
        primeiro = false;
        for (int v = 0; v < 2; ++v) {
            if (ppTitulosObs[v]) ppTitulosObs[v]->Lines().append(rotulo);
            if (ppObservacoes[v]) ppObservacoes[v]->Lines().append(observacao);
        }
        ++obs;
    }
    // 3.5
    const QString valor = FormatFloat(QStringLiteral(",0.00"), v_valor_titulo);
    const QString palavras = PorExtenso(v_valor_titulo);
    for (int v = 0; v < 2; ++v) {
        if (ppHistorico[v]) ppHistorico[v]->SetCaption(texto);
        for (TReportLabel* l : ppValor[v])
            if (l) l->SetCaption(valor);
        if (ppExtenso[v]) ppExtenso[v]->SetCaption(palavras);
    }
}

// Layout C has two copies at fixed positions on one page, so it lists at most four payments and
// four observations. Layout D lets its list grow and passes 0.
void TF_Titulo_Pagar_DataPagamento::ValoresC() { Historico(4); }

void TF_Titulo_Pagar_DataPagamento::ValoresD() { Historico(0); }

// Chooses the closing text from BAIXA_LIQUIDADA: the text "0" gives the plain acknowledgement, and
// other content gives the full discharge. Both payee queries are then opened before the band
// prints, since the sub-reports list Q_FormaPagamento and the amounts are bound to Q_Pagamento.
void TF_Titulo_Pagar_DataPagamento::ValoresF() {
    const QString palavras = PorExtenso(Q_Recibo->FieldByName(QStringLiteral("VALOR_TITULO"))->AsFloat());
    const QString fechamento =
        Q_Recibo->FieldByName(QStringLiteral("BAIXA_LIQUIDADA"))->AsString() != QLatin1String("0") ? kFechamentoTotal : kFechamentoParcial;
    for (int v = 0; v < 2; ++v) {
        if (ppExtenso[v]) ppExtenso[v]->SetCaption(palavras);
        if (ppFechamento[v]) ppFechamento[v]->SetCaption(fechamento);
    }
    const Variant favorecido = Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    AbreFormaPagamento(favorecido);
    AbrePagamento(favorecido);
}

// ===================================================================== reports

TReport* TF_Titulo_Pagar_DataPagamento::NovoRelatorio(const char* nome, double margem) {
    auto* r = new TReport(this);
    r->SetName(QString::fromLatin1(nome));
    r->SetTitle(QStringLiteral("Recibo"));
    r->SetPaperSize(TPaperSize::A4);
    r->SetMargins(margem, margem, margem, margem);
    r->SetDeviceType(TReportDevice::Screen);
    r->SetPrintIfEmpty(false);
    return r;
}

// Loaded once, the first time the report prints while the dialog exists.
void TF_Titulo_Pagar_DataPagamento::Logotipo(TReport* r) {
    r->BeforePrint = [this, r](TReportBody*) {
        if (r->Tag() != 0) return;
        // The tag is set before loading, so a failed load is not tried again on later prints of
        // the same report.
        r->SetTag(1);
        std::unique_ptr<QImage> logo;
        // A logo that cannot be loaded must not stop the receipt: the exception is swallowed, logo
        // stays null and the images are cleared below.
        try {
            logo = LogotipoEmpresa();
        } catch (...) {
        }
        std::vector<TReportImage*> imagens;
        // Collects images at any depth, following regions and the bands of sub-reports. Layout F
        // depends on this, because the logo of its second copy sits in a sub-report. It is a
        // std::function held by reference so that the lambda can call itself.
        std::function<void(TReportContainer*)> junta = [&](TReportContainer* c) {
            for (TReportElement* e : c->Elements()) {
                if (auto* i = dynamic_cast<TReportImage*>(e)) imagens.push_back(i);
                if (auto* g = dynamic_cast<TReportRegion*>(e)) junta(g);
                if (auto* s = dynamic_cast<TReportSubReport*>(e))
                    for (TReportBand* b : s->ChildReport()->Bands()) junta(b);
            }
        };
        for (TReportBand* b : r->Bands()) junta(b);
        for (TReportImage* i : imagens) {
            if (logo) i->SetPicture(*logo);
            else i->Clear();
        }
    };
}

// Layouts B, C and E: two copies of the receipt on one band.
void TF_Titulo_Pagar_DataPagamento::MontaDuasVias(TReport* r, char layout) {
    r->SetDataSet(Q_Recibo);
    auto* grupo = new TReportGroup(r);
    grupo->SetBreakName(QStringLiteral("CODIGO_FORNECEDOR"));
    auto* b = new TReportBand(r, TBandKind::Detail);
    b->SetName(QStringLiteral("ppDetailBand1"));
    b->SetHeight(276.5);
    const bool c = layout == 'C', e = layout == 'E';
    for (int v = 0; v < 2; ++v) {
        const double y = v * kSegundaVia;
        Caixa(b, 1.1, y + 0.3, 128.1, 40.0);
        Caixa(b, 131.2, y + 0.3, 64.3, 17.7);
        NovoLogo(b, 5.0, y + 1.3);
        Texto(b, "  Recibo", 162.2, y + 5.6, 33, 14, true);
        Texto(b, "Fone/Fax", 82.5, y + 12.2, 14, 8, true);
        Campo(b, Q_Empresa_Report, "FAX", 100.5, y + 12.2, 27, 8, false, TTextAlign::Right);
        Caixa(b, 131.2, y + 19.1, 64.3, 21.2);
        Texto(b, "Empresa", 6.1, y + 20.6, 18, 8, true);
        Campo(b, Q_Empresa_Report, "RAZAO_SOCIAL", 24.9, y + 20.6, 103, 8);
        Texto(b, "Valor Recebido", 154.3, y + 24.6, 40, 11, true);
        Texto(b, "Filial", 12.2, y + 25.7, 12, 8, true);
        Campo(b, Q_Empresa_Report, "Filial", 24.9, y + 25.7, 103, 8);
        Campo(b, Q_Empresa_Report, "Endereço", 24.9, y + 30.4, 103, 8);
        Texto(b, "R$", 150.8, y + 32.0, 5, 8);
        Texto(b, "Inscr. Est.", 4.8, y + 35.2, 19, 8, true);
        Campo(b, Q_Empresa_Report, "INSCRICAO_ESTADUAL", 24.9, y + 35.2, 40, 8, false, TTextAlign::Right);
        Texto(b, "CNPJ", 76.5, y + 35.2, 12, 8, true);
        Campo(b, Q_Empresa_Report, "CGC", 88.9, y + 35.2, 38, 8, false, TTextAlign::Right);
        Caixa(b, 1.1, y + 41.5, 194.7, 89.4);
        Texto(b, "DECLARO, para os devidos fins de direito, ter recebido da firma", 84.1, y + 44.5, 110, 8);
        Campo(b, Q_Firma, "RAZAO_SOCIAL", 2.4, y + 49.5, 93, 8, true);
        Texto(b, "a importância líquida de R$", 96.6, y + 49.5, 38, 8);
        if (c) {
            // The payments of the chosen date, set by the handler.
            for (int k = 0; k < 2; ++k) {
                // k = 0 is the figure in the "Valor Recebido" box and k = 1 the one inside the
                // declaration. Historico writes the same text to both, for both copies.
                TReportLabel* l = Texto(b, "", k == 0 ? 155.8 : 134.7, y + (k == 0 ? 32.0 : 49.5), k == 0 ? 27.3 : 32.8, 8, true,
                                        TTextAlign::Right);
                l->SetName(Nome(k == 0 ? "ppValorRecebido" : "ppImportancia", v));
                l->SetHeight(4.5);
                ppValor[v][k] = l;
            }
        } else {
            Valor(b, Q_Pagamento, "VALOR_PAGO", 155.8, y + 32.0, 27.3, 8, true)->SetHeight(4.5);
            Valor(b, Q_Pagamento, "VALOR_PAGO", 134.7, y + 49.5, 32.8, 8, true)->SetHeight(4.5);
        }
        ppExtenso[v] = Texto(b, "", 2.4, y + 55.0, 192, 9, true);
        ppExtenso[v]->SetName(Nome("ppExtenso", v));
        double titulos = 66.4, emissao = 72.0;
        if (c) {
            // The heading computed by Historico replaces the fixed sentence used by B and E. The
            // title and issue date rows move up, from 66.4 to 63.3 and from 72.0 to 66.8, to leave
            // room for the payments and observations below.
            ppHistorico[v] = Texto(b, "", 2.4, y + 59.8, 190, 8);
            ppHistorico[v]->SetName(Nome("ppHistorico", v));
            titulos = 63.3;
            emissao = 66.8;
        } else {
            Texto(b, "referente ao pagamento do(s):", 2.4, y + 60.9, 60, 8);
        }
        Texto(b, "Título(s):", 2.4, y + titulos, 13, 8);
        Campo(b, Q_Recibo, "NUMERO_TITULO", 15.1, y + titulos, 175.9, 7, true);
        Texto(b, "Emissão(ões):", 2.4, y + emissao, 20, 8);
        Campo(b, Q_Recibo, "EMISSAO", 22.0, y + emissao, 170, 7, true);
        // These are layout B's positions. C moves the whole closing part down, with the city row
        // at 125.1 to stay within the frame that ends at 130.9. E adds a due date row at 75.1, so
        // only the closing text and the place line shift, to 79.9 and 87.6, and the signature and
        // address rows keep B's places.
        double fechamento = 77.5, local = 85.2, assinatura = 102.4, nome = 111.4, endereco = 117.5, cidade = 123.6;
        if (c) {
            Texto(b, "Através das formas de pagamento:", 2.4, y + 70.9, 46, 7);
            ppFormas[v] = Memo(b, qPrintable(Nome("ppFormas", v)), 49.7, y + 70.9, 145.8, 9.3, 7);
            ppFormas[v]->SetStretch(true);
            Texto(b, "Observações:", 2.4, y + 80.4, 20, 7);
            ppTitulosObs[v] = Memo(b, qPrintable(Nome("ppTitulosObs", v)), 3.4, y + 83.6, 33.1, 10.6, 6, true, TTextAlign::Right);
            ppObservacoes[v] = Memo(b, qPrintable(Nome("ppObservacoes", v)), 37.0, y + 83.6, 160.6, 10.6, 6);
            fechamento = 95.2;
            local = 100.0;
            assinatura = 110.6;
            nome = 115.9;
            endereco = 120.7;
            cidade = 125.1;
        } else if (e) {
            Texto(b, "Vencimento(s):", 2.4, y + 75.1, 20, 8);
            Campo(b, Q_Recibo, "VENCIMENTO", 22.0, y + 75.1, 170, 7, true);
            fechamento = 79.9;
            local = 87.6;
        }
        Texto(b, "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ", 2.4,
              y + fechamento, 190, 8);
        Campo(b, Q_Firma, "CIDADE", 91.0, y + local, 43, 8, false, TTextAlign::Right);
        Texto(b, ",", 134.7, y + local, 1.5, 8);
        Campo(b, Q_Recibo, "ATUAL_EMISSAO", 136.3, y + local, 58, 8);
        Linha(b, 95.5, y + assinatura, 94.7);
        Texto(b, "Assinatura", 133.3, y + assinatura + 1.1, 20, 8)->Font().Italic = true;
        Texto(b, "Nome", 8.5, y + nome, 10, 8);
        Campo(b, Q_Recibo, "RAZAO_SOCIAL_FORNECEDOR", 19.3, y + nome, 150, 8);
        Texto(b, "Endereço", 2.9, y + endereco, 16, 8);
        Campo(b, Q_Recibo, "ENDERECO_FORNECEDOR", 19.3, y + endereco, 150, 8);
        Texto(b, "Cidade", 6.9, y + cidade, 12, 8);
        Campo(b, Q_Recibo, "CIDADE_FORNECEDOR", 19.6, y + cidade, 100, 8);
        Texto(b, "CPF/CNPJ:", 122.2, y + cidade, 17, 8);
        Campo(b, Q_Recibo, "CGC", 139.7, y + cidade, 34, 8);
        if (v == 0) {
            Texto(b, "1ª Via", 176.9, y + cidade, 16, 10, false, TTextAlign::Center)->SetName(QStringLiteral("ppVia1"));
            Linha(b, 0, y + 134.9, 197.3);
        } else {
            Texto(b, "2ª Via", 176.9, y + cidade, 16, 10, false, TTextAlign::Center)->SetName(QStringLiteral("ppVia2"));
            Texto(b, "2ª Via", 176.9, y + cidade + 1, 16, 10, false, TTextAlign::Center)->SetName(QStringLiteral("ppVia2b"));
        }
    }
    // The handlers look up the pp members at print time, not now, which is why Relatorio has to
    // restore them for the report about to be printed.
    if (c) b->BeforePrint = [this](TReportBand*, bool&) { ValoresC(); };
    else b->BeforePrint = [this](TReportBand*, bool&) { ValoresB(); };
    Logotipo(r);
}

// Layout D: one copy per payee, the date's payments without a limit.
void TF_Titulo_Pagar_DataPagamento::MontaLayoutD() {
    TReport* r = ppReport3 = NovoRelatorio("ppReport3", 6.35);
    r->SetDataSet(Q_Recibo);
    auto* grupo = new TReportGroup(r);
    grupo->SetBreakName(QStringLiteral("CODIGO_FORNECEDOR"));
    TReportBand* h = grupo->HeaderBand();
    h->SetName(QStringLiteral("ppGroupHeaderBand1"));
    h->SetHeight(77.5);
    Caixa(h, 1.1, 0.3, 128.1, 40.0);
    Caixa(h, 131.2, 0.3, 64.3, 17.7);
    NovoLogo(h, 5.0, 1.3);
    Texto(h, "  Recibo", 162.2, 5.6, 33, 14, true);
    Texto(h, "Fone/Fax", 82.5, 12.2, 14, 8, true);
    Campo(h, Q_Empresa_Report, "FAX", 100.5, 12.2, 27, 8, false, TTextAlign::Right);
    Caixa(h, 131.2, 19.1, 64.3, 21.2);
    Texto(h, "Empresa", 6.1, 20.6, 18, 8, true);
    Campo(h, Q_Empresa_Report, "RAZAO_SOCIAL", 24.9, 20.6, 103, 8);
    Texto(h, "Valor Recebido", 154.3, 24.6, 40, 11, true);
    Texto(h, "Filial", 12.2, 25.7, 12, 8, true);
    Campo(h, Q_Empresa_Report, "Filial", 24.9, 25.7, 103, 8);
    Campo(h, Q_Empresa_Report, "Endereço", 24.9, 30.4, 103, 8);
    Texto(h, "R$", 150.8, 32.0, 5, 8);
    Texto(h, "Inscr. Est.", 4.8, 35.2, 19, 8, true);
    Campo(h, Q_Empresa_Report, "INSCRICAO_ESTADUAL", 24.9, 35.2, 40, 8, false, TTextAlign::Right);
    Texto(h, "CNPJ", 76.5, 35.2, 12, 8, true);
    Campo(h, Q_Empresa_Report, "CGC", 88.9, 35.2, 38, 8, false, TTextAlign::Right);
    Texto(h, "DECLARO, para os devidos fins de direito, ter recebido da firma", 84.1, 44.5, 110, 8);
    Campo(h, Q_Firma, "RAZAO_SOCIAL", 2.4, 49.5, 93, 8, true);
    Texto(h, "a importância líquida de R$", 96.6, 49.5, 38, 8);
    for (int k = 0; k < 2; ++k) {
        TReportLabel* l =
            Texto(h, "", k == 0 ? 155.8 : 134.7, k == 0 ? 32.0 : 49.5, k == 0 ? 27.3 : 32.8, 8, true, TTextAlign::Right);
        l->SetName(Nome(k == 0 ? "ppValorRecebido" : "ppImportancia", 0));
        l->SetHeight(4.5);
        ppValor[0][k] = l;
    }
    ppExtenso[0] = Texto(h, "", 2.4, 55.0, 192, 9, true);
    ppExtenso[0]->SetName(QStringLiteral("ppExtenso1"));
    ppHistorico[0] = Texto(h, "", 2.4, 60.9, 190, 8);
    ppHistorico[0]->SetName(QStringLiteral("ppHistorico1"));
    Texto(h, "Título(s):", 2.4, 66.4, 13, 8);
    Campo(h, Q_Recibo, "NUMERO_TITULO", 15.1, 66.4, 175.9, 7, true);
    Texto(h, "Emissão(ões):", 2.4, 72.8, 20, 8);
    Campo(h, Q_Recibo, "EMISSAO", 22.0, 72.8, 170, 7, true);
    // The header prints before the group's detail rows, so this is where the payment memo of the
    // detail band is filled and the print-once flag is reset for the new payee.
    h->BeforePrint = [this](TReportBand*, bool&) {
        ValoresD();
        listouFormasD_ = false;
    };

    auto* d = new TReportBand(r, TBandKind::Detail);
    d->SetName(QStringLiteral("ppDetailBand1"));
    d->SetHeight(5.0);
    Texto(d, "Através das formas de pagamento:", 2.4, 0.5, 46, 7);
    ppFormas[0] = Memo(d, "ppFormas1", 50.0, 0.5, 145.0, 3.8, 7);
    ppFormas[0]->SetStretch(true);
    // A payee's settled and open rows share one list of the date's payments:
    // it prints under the first of them only.
    d->BeforePrint = [this](TReportBand*, bool& imprime) {
        // For a payee with three rows, the first finds the flag false and prints, then sets it;
        // the second and third are suppressed. The header handler clears it again for the next
        // payee.
        imprime = !listouFormasD_;
        listouFormasD_ = true;
    };

    TReportBand* f = grupo->FooterBand();
    f->SetName(QStringLiteral("ppGroupFooterBand1"));
    f->SetHeight(60.9);
    Texto(f, "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ", 2.4,
          2.1, 190, 8);
    Campo(f, Q_Firma, "CIDADE", 91.0, 11.9, 43, 8, false, TTextAlign::Right);
    Texto(f, ",", 134.7, 11.9, 1.5, 8);
    Campo(f, Q_Recibo, "ATUAL_EMISSAO", 136.3, 11.9, 58, 8);
    Linha(f, 95.5, 24.8, 94.7);
    Texto(f, "Assinatura", 133.3, 25.9, 20, 8)->Font().Italic = true;
    Texto(f, "Nome", 8.5, 31.5, 10, 8);
    Campo(f, Q_Recibo, "RAZAO_SOCIAL_FORNECEDOR", 19.3, 31.5, 150, 8);
    Texto(f, "Endereço", 2.9, 37.6, 16, 8);
    Campo(f, Q_Recibo, "ENDERECO_FORNECEDOR", 19.3, 37.6, 150, 8);
    Texto(f, "Cidade", 6.9, 43.7, 12, 8);
    Campo(f, Q_Recibo, "CIDADE_FORNECEDOR", 19.6, 43.7, 100, 8);
    Texto(f, "CPF/CNPJ:", 122.2, 43.7, 17, 8);
    Campo(f, Q_Recibo, "CGC", 139.7, 43.7, 34, 8);
    Texto(f, "1ª Via", 176.9, 43.7, 16, 10, false, TTextAlign::Center)->SetName(QStringLiteral("ppVia1"));
    Linha(f, 0, 58.0, 197.3);
    Logotipo(r);
}

// One copy of layout F: on the detail band (first) or the sub-report's (second).
void TF_Titulo_Pagar_DataPagamento::MontaViaF(TReportBand* b, int v) {
    NovoLogo(b, 5.0, 1.3);
    Caixa(b, 131.2, 0.3, 64.3, 17.7);
    Texto(b, "  Recibo", 162.2, 5.6, 33, 14, true);
    Caixa(b, 131.2, 19.1, 64.3, 21.2);
    Texto(b, "Valor Recebido", 154.3, 24.6, 40, 11, true);
    Texto(b, "R$", 150.8, 32.0, 5, 8);
    Valor(b, Q_Pagamento, "VALOR_PAGO", 155.8, 32.0, 27.3, 8, true)->SetHeight(4.5);
    Texto(b, "Empresa", 2.4, 15.0, 16, 8, true);
    Campo(b, Q_Empresa_Report, "RAZAO_SOCIAL", 18.8, 15.0, 110, 8);
    Texto(b, "Endereço", 2.4, 19.5, 16, 8, true);
    Campo(b, Q_Empresa_Report, "Filial", 18.8, 19.5, 56, 8);
    Campo(b, Q_Empresa_Report, "Endereço", 18.8, 23.5, 56, 8);
    Texto(b, "Fone/Fax", 75.9, 19.5, 14, 8, true);
    Campo(b, Q_Empresa_Report, "FAX", 90.5, 19.5, 38, 8);
    Texto(b, "Inscrição Estadual", 2.4, 28.5, 27, 8, true);
    Campo(b, Q_Empresa_Report, "INSCRICAO_ESTADUAL_FORMATADO", 30.0, 28.5, 44, 8);
    Texto(b, "CNPJ", 73.0, 28.5, 8, 8, true);
    Campo(b, Q_Empresa_Report, "CGC_FORMATADO", 81.2, 28.5, 47, 8);
    Linha(b, 0, 41.5, 197.3);
    Texto(b, "DECLARO, para os devidos fins de direito, ter recebido da empresa ", 2.4, 43.5, 93, 8);
    Campo(b, Q_Firma, "RAZAO_SOCIAL", 95.5, 43.5, 100, 8, true);
    Texto(b, "a importância líquida de R$", 2.4, 47.9, 40, 8);
    Valor(b, Q_Pagamento, "VALOR_PAGO", 44.5, 47.9, 32.8, 8, true)->SetAlignment(TTextAlign::Left);
    ppExtenso[v] = Texto(b, "", 2.4, 52.3, 192, 9, true);
    ppExtenso[v]->SetName(Nome("ppExtenso", v));
    Texto(b, "referente ao pagamento do(s):", 2.4, 57.0, 60, 8);
    Texto(b, "Título(s):", 2.4, 60.5, 13, 8);
    Campo(b, Q_Recibo, "NUMERO_TITULO", 15.1, 60.5, 175.9, 7, true);
    Texto(b, "Data de Emissão:", 2.4, 64.0, 24, 8);
    Campo(b, Q_Recibo, "EMISSAO", 26.5, 64.0, 168, 7, true);
    Texto(b, "Através das formas de Pagamento:", 2.4, 69.1, 45, 7);
    // Prints one 3.5 high line per row of Q_FormaPagamento, starting level with its caption at
    // 69.1. The rows are those ValoresF loaded for the current payee.
    auto* sub = new TReportSubReport(b);
    sub->SetName(Nome("ppSubFormas", v));
    sub->SetBounds(0, 69.1, 197.3, 3.5);
    TChildReport* filho = sub->ChildReport();
    filho->SetDataSet(Q_FormaPagamento);
    auto* linha = new TReportBand(filho, TBandKind::Detail);
    linha->SetHeight(3.5);
    Campo(linha, Q_FormaPagamento, "TIPO", 47.9, 0, 61.7, 7)->SetName(Nome("ppTipo", v));
    Campo(linha, Q_FormaPagamento, "DOCUMENTO", 110.1, 0, 41.0, 7);
    Campo(linha, Q_FormaPagamento, "DATA", 151.6, 0, 20.1, 7);
    Campo(linha, Q_FormaPagamento, "VALOR", 172.2, 0, 25.1, 7);

    auto* obs = new TReportRegion(b);
    obs->SetName(Nome("ppRegionObservacao", v));
    obs->SetBounds(0, 73.6, 197.3, 4.5);
    Texto(obs, "Observação:", 2.4, 0, 18, 8);
    auto* memo = new TReportDBMemo(obs);
    memo->SetName(Nome("ppObservacao", v));
    memo->SetDataSet(Q_Recibo);
    memo->SetDataField(QStringLiteral("OBSERVACAO"));
    memo->SetBounds(21.0, 0, 174.0, 3.6);
    memo->Font().Name = QStringLiteral("Arial");
    memo->Font().Size = 8;

    // The closing part is one region, and the positions inside it count from the region's top: the
    // city row at 41.0 lands at 79.0 + 41.0 = 120.0 on the band. Moving the region moves the whole
    // signature block.
    auto* fim = new TReportRegion(b);
    fim->SetName(Nome("ppRegionFechamento", v));
    fim->SetBounds(0, 79.0, 197.3, 50.0);
    ppFechamento[v] = Texto(fim, "", 2.4, 0, 192, 8);
    ppFechamento[v]->SetName(Nome("ppFechamento", v));
    Campo(fim, Q_Firma, "CIDADE_UF", 71.0, 6.0, 63, 8, false, TTextAlign::Right);
    Texto(fim, ",", 134.7, 6.0, 1.5, 8);
    Campo(fim, Q_Recibo, "ATUAL_EMISSAO", 136.3, 6.0, 58, 8);
    Linha(fim, 95.5, 22.0, 94.7);
    Texto(fim, "Assinatura", 133.3, 23.1, 20, 8)->Font().Italic = true;
    Texto(fim, "Nome", 8.5, 30.0, 10, 8);
    Campo(fim, Q_Recibo, "RAZAO_SOCIAL_FORNECEDOR", 19.3, 30.0, 150, 8);
    Texto(fim, "Endereço", 2.9, 35.5, 16, 8);
    Campo(fim, Q_Recibo, "ENDERECO_FORNECEDOR", 19.3, 35.5, 150, 8);
    Texto(fim, "Cidade", 6.9, 41.0, 12, 8);
    Campo(fim, Q_Recibo, "CIDADE_FORNECEDOR", 19.6, 41.0, 100, 8);
    Texto(fim, "CPF/CNPJ:", 122.2, 41.0, 17, 8);
    Campo(fim, Q_Recibo, "CGC", 139.7, 41.0, 34, 8);
    Texto(fim, v == 0 ? "1ª Via" : "2ª Via", 176.9, 41.0, 16, 10, false, TTextAlign::Center)->SetName(Nome("ppVia", v));
    if (v == 0) Linha(fim, 0, 48.5, 197.3);
}

// Each copy takes 131.5, so the band is 263 high and the second one starts at 131.5. The handler
// is attached to the outer band alone: it runs before either copy prints and fills the texts of
// both.
void TF_Titulo_Pagar_DataPagamento::MontaLayoutF() {
    TReport* r = ppRLayout_F = NovoRelatorio("ppRLayout_F", 5.08);
    r->SetDataSet(Q_Recibo);
    auto* grupo = new TReportGroup(r);
    grupo->SetBreakName(QStringLiteral("CODIGO_FORNECEDOR"));
    auto* b = new TReportBand(r, TBandKind::Detail);
    b->SetName(QStringLiteral("ppDetailBand1"));
    b->SetHeight(131.5 + 131.5);
    MontaViaF(b, 0);
    // The second copy: the same receipt again, in a sub-report under the first.
    auto* via = new TReportSubReport(b);
    via->SetName(QStringLiteral("ppSubSegundaVia"));
    via->SetBounds(0, 131.5, 197.3, 131.5);
    auto* bandaVia = new TReportBand(via->ChildReport(), TBandKind::Detail);
    bandaVia->SetName(QStringLiteral("ppDetailBandVia2"));
    bandaVia->SetHeight(131.5);
    MontaViaF(bandaVia, 1);
    b->BeforePrint = [this](TReportBand*, bool&) { ValoresF(); };
    Logotipo(r);
}

// Layout A: one receipt per title.
void TF_Titulo_Pagar_DataPagamento::MontaLayoutA() {
    TReport* r = ppReport4 = NovoRelatorio("ppReport4", 6.35);
    r->SetDataSet(Q_Recibo_layoutA);
    auto* grupo = new TReportGroup(r);
    grupo->SetBreakName(QStringLiteral("NUMERO_TITULO"));
    grupo->HeaderBand()->SetName(QStringLiteral("ppGroupHeaderBand1"));
    // The header band carries no elements and serves as a hook that runs when NUMERO_TITULO
    // changes. ppExtenso[0] is created further down, which works because the lambda reads the
    // member when printing.
    grupo->HeaderBand()->BeforePrint = [this](TReportBand*, bool&) {
        // 6.
        if (ppExtenso[0]) ppExtenso[0]->SetCaption(PorExtenso(Q_Recibo_layoutA->FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    };
    auto* b = new TReportBand(r, TBandKind::Detail);
    b->SetName(QStringLiteral("ppDetailBand1"));
    b->SetHeight(130.7);
    TDataSet* q = Q_Recibo_layoutA;
    Texto(b, "R E C I B O", 6.6, 2.6, 60, 16, true);
    const std::pair<const char*, const char*> linhas[] = {{"VALOR .....................", "VALOR"},
                                                          {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                          {"DESCONTOS...........", "DESCONTOS"},
                                                          {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    const double topos[] = {13.8, 19.6, 25.4, 31.0};
    // Pairs each caption and field with the vertical position at the same index, so a new amount
    // line needs an entry in both arrays and a higher loop bound.
    for (int i = 0; i < 4; ++i) {
        Texto(b, linhas[i].first, 10.1, topos[i], 34, 10);
        Texto(b, "R$", 44.7, topos[i], 8, 10);
        Valor(b, q, linhas[i].second, 54.0, topos[i], 30, 10, false);
    }
    Campo(b, q, "RECEBEMOS_DE", 3.7, 41.8, 190, 10);
    Texto(b, "A Importância de :", 3.7, 47.6, 29, 10);
    ppExtenso[0] = Texto(b, "", 33.1, 47.6, 161.9, 10);
    ppExtenso[0]->SetName(QStringLiteral("ppExtenso1"));
    // Replaces the one-line height so that a long amount in words can wrap; the next row starts at
    // 67.2, and 47.6 + 11.6 ends at 59.2.
    ppExtenso[0]->SetHeight(11.6);
    ppExtenso[0]->SetWordWrap(true);
    Texto(b, "Referente a:", 3.7, 67.2, 21, 10);
    Campo(b, q, "NUMERO_TITULO", 24.9, 67.2, 100, 10);
    Campo(b, q, "DATA_VENCIMENTO_DESC", 106.9, 77.3, 90, 10);
    Texto(b, "BANCO", 15.6, 83.3, 13.5, 10, false, TTextAlign::Right);
    Campo(b, q, "CODIGO_BANCO", 29.9, 83.3, 40, 10);
    Texto(b, "AGENCIA", 12.2, 88.6, 16.9, 10, false, TTextAlign::Right);
    Campo(b, q, "CODIGO_AGENCIA", 29.9, 88.6, 40, 10);
    Texto(b, "C/ CORRENTE", 3.7, 93.9, 25.4, 10, false, TTextAlign::Right);
    Campo(b, q, "CONTA_CORRENTE_FORNECEDOR", 29.9, 93.9, 60, 10);
    Campo(b, q, "RAZAO_SOCIAL", 106.9, 93.9, 90, 10);
    Campo(b, q, "ENDERECO", 106.9, 99.5, 90, 10);
    Campo(b, q, "CIDADE", 106.9, 105.3, 72, 10);
    Campo(b, q, "UF", 179.9, 105.3, 10, 10);
    Texto(b, "CNPJ/CPF:", 106.9, 111.1, 19, 10);
    Campo(b, q, "CGC", 125.9, 111.1, 33, 10);
    Texto(b, "FONE:", 159.5, 111.1, 11, 10);
    Campo(b, q, "FONE", 170.9, 111.1, 26, 10);
    Linha(b, 0, 128.5, 197.3);
}

// r points at the member that caches the requested report, so the null test and the later reads
// apply to the right one. A layout name that is not listed falls back to layout A.
TReport* TF_Titulo_Pagar_DataPagamento::Relatorio(const QString& layout) {
    TReport** r = &ppReport4;
    if (layout == QLatin1String("LAYOUT_B")) r = &ppReport1;
    else if (layout == QLatin1String("LAYOUT_C")) r = &ppReport2;
    else if (layout == QLatin1String("LAYOUT_D")) r = &ppReport3;
    else if (layout == QLatin1String("LAYOUT_E")) r = &ppReport5;
    else if (layout == QLatin1String("LAYOUT_F")) r = &ppRLayout_F;
    if (!*r) {
        // The handlers fill the texts of the report being built.
        elementos_[nullptr].Poe(this);
        if (r == &ppReport1) MontaDuasVias(ppReport1 = NovoRelatorio("ppReport1", 6.35), 'B');
        else if (r == &ppReport2) MontaDuasVias(ppReport2 = NovoRelatorio("ppReport2", 6.35), 'C');
        else if (r == &ppReport5) MontaDuasVias(ppReport5 = NovoRelatorio("ppReport5", 6.35), 'E');
        else if (r == &ppReport3) MontaLayoutD();
        else if (r == &ppRLayout_F) MontaLayoutF();
        else MontaLayoutA();
        // Saved after building, when the members hold this report's elements. The builder has
        // assigned the cached member by then, so *r is the new report and not null.
        elementos_[*r].Tira(this);
    }
    // Needed for a report that already existed too: the members may still point at the layout
    // requested last, and the handlers would write into that one.
    elementos_[*r].Poe(this);
    return *r;
}

// Copies the form's element pointers into this set; Poe does the reverse. Only pointers are
// copied, and the elements stay with their report. A new pp member that a handler writes to must
// be added to both methods, or it would keep pointing at the report built last.
void TF_Titulo_Pagar_DataPagamento::Elementos::Tira(const TF_Titulo_Pagar_DataPagamento* f) {
    for (int v = 0; v < 2; ++v) {
        extenso[v] = f->ppExtenso[v];
        historico[v] = f->ppHistorico[v];
        valor[v][0] = f->ppValor[v][0];
        valor[v][1] = f->ppValor[v][1];
        formas[v] = f->ppFormas[v];
        titulosObs[v] = f->ppTitulosObs[v];
        observacoes[v] = f->ppObservacoes[v];
        fechamento[v] = f->ppFechamento[v];
    }
}

void TF_Titulo_Pagar_DataPagamento::Elementos::Poe(TF_Titulo_Pagar_DataPagamento* f) const {
    for (int v = 0; v < 2; ++v) {
        f->ppExtenso[v] = extenso[v];
        f->ppHistorico[v] = historico[v];
        f->ppValor[v][0] = valor[v][0];
        f->ppValor[v][1] = valor[v][1];
        f->ppFormas[v] = formas[v];
        f->ppTitulosObs[v] = titulosObs[v];
        f->ppObservacoes[v] = observacoes[v];
        f->ppFechamento[v] = fechamento[v];
    }
}

} // namespace kaldo
