/*
 * Builds the printed bank slip by code: a delivery receipt, the payer's receipt, the registration
 * slip and the compensation slip, one band each, laid out in pixel coordinates. The constructor
 * creates the fixed captions, empty value labels, bank logos and rules. Named elements are entered
 * in FElementos, through which Rotulo, Memo and Imagem hand them out to be filled, while unnamed
 * ones are found by position or caption. Remover, RemoverLogos and Deslocar adapt the finished
 * layout. The bars are drawn when the last band is about to print, from the string in
 * FElementosBarras.
 */
#include "boleto/TBoleto.h"

#include "platform/print/ReportFonts.h"

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QPainter>

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

constexpr TTextAlign L = TTextAlign::Left;
constexpr TTextAlign C = TTextAlign::Center;
constexpr TTextAlign R = TTextAlign::Right;

// The index into nomes is the part number: 0 for the delivery receipt, then 1 to 3 as CriarParte
// and CriarLogos count them. Reordering the names would put logos on the wrong slip.
struct TLogoBanco {
    const char* codigo;
    const char* nomes[4];   // delivery receipt, payer's receipt, registration, compensation
};

// Logo images of the reference layout, per bank and part (nullptr: none).
const TLogoBanco kLogos[] = {
    {"033", {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
    {"246", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
    {"212", {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
    {"399", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
    {"356", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
    {"748", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}},
    {"341", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}},
    {"653", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}},
    {"707", {nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
    {"224", {nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
    {"756", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
    {"643", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
    {"329", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
    {"604", {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
    {"457", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
    {"094", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"}},
};

// Short names on the neutral logo pictures.
const char* NomeCurto(const QString& codigo) {
    // The texts are UTF-8, so a caller must decode them as such ("Itaú"). Codes 104 and 021 have a
    // name here but no row in kLogos, so the constructor places no logo for them.
    static const QHash<QString, const char*> nomes = {
        {"033", "Santander"}, {"246", "ABC Brasil"}, {"212", "Original"}, {"399", "HSBC"},
        {"356", "Real"}, {"748", "Sicredi"}, {"341", "Itaú"}, {"653", "Voiter"},
        {"707", "Daycoval"}, {"224", "Fibra"}, {"756", "Sicoob"}, {"643", "Pine"},
        {"329", "QI"}, {"604", "Industrial"}, {"457", "UY3"}, {"094", "Finaxis"},
        {"104", "CAIXA"}, {"021", "Banestes"},
    };
    // An unlisted code yields the word "Banco", so LogoBanco can draw a picture for any code.
    return nomes.value(codigo, "Banco");
}

} // namespace

// Part 1 has no suffix, so the base txtNossoNumero gives txtNossoNumero, txtNossoNumero2 and
// txtNossoNumero3. A few elements break this pattern and are named by hand in CriarParte.
QString SufixoParte(int Parte) {
    return Parte == 1 ? QString() : QString::number(Parte);
}

// Draws the picture of a bank on first request and returns the cached one afterwards. The cache is
// shared by all slips of the process, and the mutex is held during the drawing as well, so two
// threads asking for the same code do not draw it twice. QImage shares its pixels until one copy
// is changed, which makes returning it by value cheap.
QImage TBoleto::LogoBanco(const QString& CodigoBanco) {
    static QMutex trava;
    static QHash<QString, QImage> cache;
    QMutexLocker guarda(&trava);
    if (auto it = cache.constFind(CodigoBanco); it != cache.constEnd()) return *it;
    // Four times the usual box (132 x 32), black on white, kept as one bit a
    // pixel so the PDF stores it losslessly.
    // The 399 and 356 pictures lie over the printed bank name: clear inside.
    const bool sobreNome = CodigoBanco == QLatin1String("399") || CodigoBanco == QLatin1String("356");
    // Only a format with an alpha channel can stay clear inside, hence ARGB32 for the two banks
    // whose printed name must show through.
    QImage tela(528, 128, sobreNome ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted.
    tela.fill(sobreNome ? Qt::transparent : Qt::white);
    {
        // The block around the painter ends it before the image is converted and stored.
        QPainter p(&tela);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 6));
        // The pen is 6 wide and centred on the rectangle, so an inset of 3 puts the frame exactly
        // on the edge: on the left it covers 0 to 6, on the right 522 to 528.
        p.drawRect(QRectF(3, 3, 522, 122));
        p.drawLine(QPointF(156, 3), QPointF(156, 125));
        TReportFont f;
        f.Bold = true;
        QFont qf = ReportQFont(f);
        // Sizes are those of the fourfold canvas: 60 here comes out as 15 pixels in the usual box,
        // and the 48 of the name as 12.
        qf.setPixelSize(60);
        p.setFont(qf);
        p.drawText(QRectF(6, 6, 150, 116), Qt::AlignCenter, CodigoBanco);
        if (sobreNome) {
            // These slips print the bank's name over the picture: a plain
            // mark at the far right instead of a name.
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(450, 34, 60, 60));
        } else {
            qf.setPixelSize(48);
            qf.setBold(false);
            p.setFont(qf);
            p.drawText(QRectF(164, 6, 356, 116), Qt::AlignCenter, QString::fromUtf8(NomeCurto(CodigoBanco)));
        }
    }
    // ThresholdDither turns the grey edge pixels plainly black or white instead of scattering
    // dots. The clear pictures skip the conversion, which would cost them their transparency.
    const QImage img =
        sobreNome ? tela : tela.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    cache.insert(CodigoBanco, img);
    return img;
}

// Creates the bands first, because the elements are built inside them, and then fills the parts in
// printing order. The margins are given in millimetres and everything after them in pixels, which
// is why the units are switched around those calls.
TBoleto::TBoleto(TComponent* AOwner) : TReport(AOwner) {
    SetName(QStringLiteral("Boleto"));
    SetUnits(TReportUnits::Millimetres);
    SetPaperSize(TPaperSize::A4);
    SetMargins(10, 5, 10, 0);
    SetUnits(TReportUnits::Pixels);
    SetPrintIfEmpty(true);
    SetCopies(1);

    QRBandComprovanteEntrega = new TReportBand(this, TBandKind::Title);
    QRBandComprovanteEntrega->SetName(QStringLiteral("QRBandComprovanteEntrega"));
    QRBandComprovanteEntrega->SetHeight(187);
    QRSubDetail1 = new TReportBand(this, TBandKind::Detail);
    QRSubDetail1->SetName(QStringLiteral("QRSubDetail1"));
    QRSubDetail1->SetHeight(367);
    QRFichaRegistro = new TReportBand(this, TBandKind::Detail);
    QRFichaRegistro->SetName(QStringLiteral("QRFichaRegistro"));
    QRFichaRegistro->SetHeight(339);
    bandDetalhe = new TReportBand(this, TBandKind::Summary);
    bandDetalhe->SetName(QStringLiteral("bandDetalhe"));
    bandDetalhe->SetHeight(378);
    // Binding the bars to BeforePrint lets the bar string be set at any time between construction
    // and printing, and a second print draws them afresh.
    bandDetalhe->BeforePrint = [this](TReportBand* b, bool& p) { bandDetalheBeforePrint(b, p); };

    CriarComprovanteEntrega();
    CriarParte(QRSubDetail1, 1);
    CriarParte(QRFichaRegistro, 2);
    CriarParte(bandDetalhe, 3);
}

// The name must be set before the call, since it is the key. A second element with the same name
// would replace the first in the map, which could then no longer be looked up or removed by name.
void TBoleto::Registrar(TReportElement* e) {
    FElementos[e->Name()] = e;
}

// With an empty name the label is not registered: it belongs to the band alone and can be reached
// through Legenda by its text. Value labels are created with a name and no text, to be filled
// later through Rotulo.
TReportLabel* TBoleto::Label(TReportContainer* Banda, const QString& Nome, double x, double y, double w, double h,
                             int px, bool negrito, TTextAlign al, const QString& Texto) {
    auto* l = new TReportLabel(Banda);
    if (!Nome.isEmpty()) {
        l->SetName(Nome);
        Registrar(l);
    }
    l->SetBounds(x, y, w, h);
    l->Font().SetHeight(px);
    l->Font().Bold = negrito;
    l->SetAlignment(al);
    l->SetWordWrap(true);
    l->SetCaption(Texto);
    return l;
}

// Registers without testing the name, unlike Label, so a memo needs a name that is not empty.
TReportMemo* TBoleto::NovoMemo(TReportContainer* Banda, const QString& Nome, double x, double y, double w,
                               double h, int px, TTextAlign al) {
    auto* m = new TReportMemo(Banda);
    m->SetName(Nome);
    Registrar(m);
    m->SetBounds(x, y, w, h);
    m->Font().SetHeight(px);
    m->SetAlignment(al);
    return m;
}

// Enters the logo in two maps: FElementos for access by name and FLogos, which marks it as a logo
// for RemoverLogos and keeps the picture for LogoDesenho.
TReportImage* TBoleto::Logo(TReportContainer* Banda, const QString& Nome, const QString& Banco, double x, double y,
                            double w, double h) {
    auto* i = new TReportImage(Banda);
    i->SetName(Nome);
    Registrar(i);
    i->SetBounds(x, y, w, h);
    // The picture is 528 x 128 and the usual box 132 x 32, so it has to be scaled down to fit.
    i->SetStretch(true);
    const QImage desenho = LogoBanco(Banco);
    FLogos[Nome] = desenho;
    i->SetPicture(desenho);
    return i;
}

// Gives a null QImage for a name that is not a logo or has been removed, so a caller can test it
// with isNull.
QImage TBoleto::LogoDesenho(const QString& Nome) const {
    auto it = FLogos.find(Nome);
    return it == FLogos.end() ? QImage() : it->second;
}

// Draws a line as a filled rectangle without relying on the pen: w and h are its real length and
// thickness, so 716 x 2 is a horizontal rule and 1 x 160 a vertical one. The shape has no name;
// Forma finds it again by its top left corner.
void TBoleto::Regua(TReportContainer* Banda, double x, double y, double w, double h) {
    auto* s = new TReportShape(Banda);
    s->SetShape(TShapeKind::Rectangle);
    s->SetBounds(x, y, w, h);
    s->SetPenWidth(0);
    s->SetBrushColor(QColor(0, 0, 0));
}

// Here y is the middle of the line. The box is one pixel high, so y = 173 gives a top of 172.5, an
// offset that the tolerance in Forma allows for.
void TBoleto::Pontilhado(TReportContainer* Banda, double x, double y) {
    auto* s = new TReportShape(Banda);
    s->SetShape(TShapeKind::HorLine);
    s->SetBounds(x, y - 0.5, 721, 1);
    s->SetPenStyle(TPenStyle::Dot);
}

// An unknown name throws, and the message carries the class name to tell which layout lacks the
// element. Names are compared exactly, including upper and lower case.
TReportElement* TBoleto::Elemento(const QString& Nome) const {
    auto it = FElementos.find(Nome);
    if (it == FElementos.end())
        throw EInvalidOperation(QStringLiteral("O layout %1 não tem o elemento %2").arg(QString::fromLatin1(ClassName()), Nome));
    return it->second;
}

// Two errors are kept apart: Elemento throws when the name does not exist, this method when the
// element is of another kind. Memo and Imagem work the same way, so none of the three returns
// null.
TReportLabel* TBoleto::Rotulo(const QString& Nome) const {
    auto* l = dynamic_cast<TReportLabel*>(Elemento(Nome));
    if (!l) throw EInvalidOperation(QStringLiteral("%1 não é um rótulo").arg(Nome));
    return l;
}

TReportMemo* TBoleto::Memo(const QString& Nome) const {
    auto* m = dynamic_cast<TReportMemo*>(Elemento(Nome));
    if (!m) throw EInvalidOperation(QStringLiteral("%1 não é um memo").arg(Nome));
    return m;
}

TReportImage* TBoleto::Imagem(const QString& Nome) const {
    auto* i = dynamic_cast<TReportImage*>(Elemento(Nome));
    if (!i) throw EInvalidOperation(QStringLiteral("%1 não é uma imagem").arg(Nome));
    return i;
}

// A missing name is ignored, so a layout may remove an element that this part never had. Deleting
// the element and erasing both map entries belong together, otherwise a lookup would return a dead
// pointer. Pointers fetched earlier become invalid, and members such as imgCodigoBarras3 are not
// reset here.
void TBoleto::Remover(const QString& Nome) {
    auto it = FElementos.find(Nome);
    if (it == FElementos.end()) return;
    delete it->second;
    FElementos.erase(it);
    FLogos.erase(Nome);
}

// Removes the logos not listed in Manter; an empty list removes them all. The names must match
// kLogos to the letter: the registration slip of 224 has "imgNomebancoFibra2", with a small b in
// the middle.
void TBoleto::RemoverLogos(const QStringList& Manter) {
    QStringList nomes;
    // The names are collected first because Remover erases from FLogos, which would invalidate the
    // iteration over it.
    for (const auto& [nome, desenho] : FLogos)
        if (!Manter.contains(nome)) nomes << nome;
    for (const QString& nome : nomes) Remover(nome);
}

// Finds a rule or dotted line by the corner it was drawn at, and throws if there is none. The
// tolerance of 0.6 covers the half pixel of Pontilhado while still telling neighbours one pixel
// apart from each other. In the delivery receipt the top rule and the left edge both start at 0,0;
// the first one in Elements() is returned. After Deslocar the new position has to be given.
TReportShape* TBoleto::Forma(TReportBand* Banda, double x, double y) const {
    for (TReportElement* e : Banda->Elements())
        if (auto* f = dynamic_cast<TReportShape*>(e); f && std::abs(f->Left() - x) < 0.6 && std::abs(f->Top() - y) < 0.6)
            return f;
    throw EInvalidOperation(QStringLiteral("Régua em %1,%2 não encontrada em %3").arg(x).arg(y).arg(Banda->Name()));
}

// Looks among unnamed labels only, by the exact text, so a caption that has a name is reached
// through Rotulo instead. Texts may repeat: "Data" stands twice in the delivery receipt, and the
// first one found is returned.
TReportLabel* TBoleto::Legenda(TReportBand* Banda, const QString& Texto) const {
    for (TReportElement* e : Banda->Elements())
        if (auto* l = dynamic_cast<TReportLabel*>(e); l && l->Name().isEmpty() && l->Caption() == Texto) return l;
    throw EInvalidOperation(QStringLiteral("Legenda \"%1\" não encontrada em %2").arg(Texto, Banda->Name()));
}

void TBoleto::Deslocar(TReportBand* Banda, double y, double dy) {
    for (TReportElement* e : Banda->Elements())
        if (e->Top() >= y - 0.01) e->SetTop(e->Top() + dy);
}

// Places a logo of each listed bank in the same corner, one on top of another, so a layout for one
// bank has to drop the others with RemoverLogos. The order of creation decides what covers what.
void TBoleto::CriarComprovanteEntrega() {
    TReportBand* b = QRBandComprovanteEntrega;
    // The 399 logo lies under the bank name, the others over it.
    Logo(b, QStringLiteral("imgNomeBancoEntrega"), QStringLiteral("399"), 17, 7, 108, 27);
    Label(b, QStringLiteral("txtNomeBancoEntrega"), 3, 15, 137, 16, 16, true, C);
    // Leaves out 399, placed above, and the banks without a delivery logo, 707 and 224.
    for (const TLogoBanco& l : kLogos)
        if (l.nomes[0] && QLatin1String(l.codigo) != QLatin1String("399"))
            Logo(b, QString::fromLatin1(l.nomes[0]), QString::fromLatin1(l.codigo), 2, 2, 132, 32);
    TReportLabel* codigo = Label(b, QStringLiteral("txtCodigoBancoEntrega"), 141, 7, 84, 30, 21, true, C);
    // Just the two sides of the frame are drawn; they separate the code from the logo and from the
    // heading.
    codigo->Frame().Left = codigo->Frame().Right = true;
    codigo->Frame().Width = PxToMm(2);
    Label(b, QString(), 226, 15, 481, 19, 15, false, R, QStringLiteral("Comprovante de Entrega"));

    // These captions get no name, unlike most of those in CriarParte, so they are changed through
    // Legenda.
    auto cap = [&](double x, double y, double w, const char* t) { Label(b, QString(), x, y, w, 11, 8, false, L, QString::fromUtf8(t)); };
    auto val = [&](const char* n, double x, double y, double w, double h, TTextAlign al) {
        Label(b, QString::fromLatin1(n), x, y, w, h, 9, false, al);
    };
    cap(3, 39, 294, "Beneficiário");
    val("txtNomeCedenteEntrega", 3, 49, 294, 13, L);
    cap(304, 39, 135, "Agência/Código Beneficiário");
    val("txtAgenciaCodigoCedenteEntrega", 304, 49, 135, 14, L);
    cap(3, 63, 294, "Pagador");
    val("txtSacadoNomeEntrega", 3, 71, 291, 15, L);
    cap(304, 63, 135, "Nosso Número");
    val("txtNossoNumeroEntrega", 304, 73, 137, 14, L);
    cap(3, 87, 80, "Vencimento");
    val("txtDataVencimentoEntrega", 3, 98, 80, 13, L);
    cap(87, 87, 113, "N. do Documento");
    val("txtNumeroDocumentoEntrega", 87, 98, 113, 13, L);
    cap(206, 87, 92, "Espécie Moeda");
    val("txtEspecieMoedaEntrega", 206, 98, 63, 14, C);
    cap(304, 87, 135, "Valor do Documento");
    val("txtValorDocumentoEntrega", 304, 98, 134, 14, L);
    Label(b, QString(), 443, 39, 270, 22, 8, false, C,
          QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"));
    // The first index is the printed column and the second the row, so the first group of three
    // texts runs downwards at x = 445.
    const char* marcas[3][3] = {{"(  ) Mudou-se", "(  ) Recusado", "(  ) Desconhecido"},
                                {"(  ) Ausente", "(  ) Não Procurado", "(  ) Endereço insuficiente"},
                                {"(  ) Não existe n. indicado", "(  ) Falecido", "(  ) Outros(anotar no verso)"}};
    // The columns end at 520, 615 and 715, the last just inside the right border at 716. A wider
    // column has to take its space from a neighbour.
    const double xs[3] = {445, 521, 616};
    const double ws[3] = {75, 94, 99};
    const double ys[3] = {64, 78, 93};
    // In 7 points: the longest ("Outros(anotar no verso)") fits inside the
    // receipt's frame.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) Label(b, QString(), xs[c], ys[r], ws[c], 11, 7, false, L, QString::fromUtf8(marcas[c][r]));
    cap(3, 112, 138, "Recebi(emos) o bloqueto");
    cap(145, 112, 85, "Data");
    cap(234, 112, 205, "Assinatura");
    cap(442, 112, 85, "Data");
    cap(532, 112, 180, "Entregador");
    Label(b, QStringLiteral("lblLocalPagamentoEntrega"), 3, 137, 613, 11, 8, false, L, QStringLiteral("Local de Pagamento"));
    val("txtLocalPagamentoEntrega", 3, 148, 613, 13, L);
    cap(619, 136, 95, "Data Processamento");
    val("txtDataProcessamentoEntrega", 619, 148, 90, 15, L);

    for (double y : {0.0, 37.0, 109.0, 134.0, 160.0}) Regua(b, 0, y, 716, 2);
    // These two rules stop at the vertical line at 440, because the box with the reasons to its
    // right spans all the rows in between.
    for (double y : {61.0, 84.0}) Regua(b, 0, y, 441, 2);
    Regua(b, 0, 0, 1, 160);
    Regua(b, 716, 0, 1, 160);
    Regua(b, 300, 37, 1, 73);
    Regua(b, 440, 38, 1, 97);
    Regua(b, 85, 85, 1, 25);
    Regua(b, 203, 85, 1, 25);
    for (double x : {143.0, 232.0, 529.0}) Regua(b, x, 110, 1, 25);
    Regua(b, 617, 134, 1, 26);
    Pontilhado(b, 1, 173);
}

// Parte must be 1 to 3; index 0 is handled by CriarComprovanteEntrega. The logos sit at fixed
// places and do not follow the 4 px shift of the registration slip, except 399, whose own y of 2
// instead of 6 amounts to the same.
void TBoleto::CriarLogos(TReportBand* b, int Parte) {
    for (const TLogoBanco& l : kLogos) {
        if (!l.nomes[Parte]) continue;
        const QString codigo = QString::fromLatin1(l.codigo);
        if (codigo == QLatin1String("399")) {
            const double x = Parte == 1 ? 4 : 17;
            const double y = Parte == 1 ? 4 : Parte == 2 ? 2 : 6;
            Logo(b, QString::fromLatin1(l.nomes[Parte]), codigo, x, y, Parte == 1 ? 120 : 108, 27);
        } else {
            Logo(b, QString::fromLatin1(l.nomes[Parte]), codigo, 2, 2, 132, 32);
        }
    }
}

// Payer's receipt (1), registration slip (2) and compensation slip (3): the
// same cells, the registration slip 4 px higher and without the guarantor.
void TBoleto::CriarParte(TReportBand* b, int Parte) {
    const QString s = SufixoParte(Parte);
    // On the registration slip the caption at 37 is placed at 33 and the rule at 36 at 32. The
    // header labels are created without d and stay level with the other parts.
    const double d = Parte == 2 ? -4 : 0;
    // The return type is spelled out because, with QStringBuilder switched on, the sum would be an
    // expression that refers to a temporary already gone.
    auto n = [&](const char* base) -> QString { return QString::fromLatin1(base) + s; };
    auto cap = [&](const QString& nome, double x, double y, double w, const char* t) {
        return Label(b, nome, x, y + d, w, 11, 8, false, L, QString::fromUtf8(t));
    };
    auto val = [&](const QString& nome, double x, double y, double w, double h, int px, bool bold, TTextAlign al) {
        return Label(b, nome, x, y + d, w, h, px, bold, al);
    };

    // Header: the bank name under the logos, the code, and the part's heading.
    Label(b, n("txtNomeBanco"), -1, 6, 136, 30, 13, true, C);
    // Called after the bank name so that the pictures lie over it; this is what the clear inside
    // of the 399 and 356 pictures is for.
    CriarLogos(b, Parte);
    TReportLabel* codigo = Label(b, n("txtCodigoBanco"), 136, 6, 84, 30, 24, true, C);
    codigo->Frame().Left = codigo->Frame().Right = true;
    codigo->Frame().Width = PxToMm(2);
    // The registration slip has no digit line, so asking Rotulo for txtLinhaDigitavel2 throws.
    if (Parte == 1) {
        Label(b, QStringLiteral("lblReciboSacado"), 225, 12, 481, 19, 15, false, R, QStringLiteral("Recibo do Pagador"));
        Label(b, QStringLiteral("lblReciboPagador"), 224, 0, 481, 19, 13, false, R, QStringLiteral("Recibo Pagador"));
        Label(b, QStringLiteral("txtLinhaDigitavel"), 224, 17, 481, 18, 15, false, R);
    } else if (Parte == 2) {
        Label(b, QStringLiteral("lblFichaCaixa"), 224, 13, 481, 19, 16, false, R, QStringLiteral("Ficha de Registro"));
    } else {
        Label(b, QStringLiteral("txtLinhaDigitavel3"), 225, 16, 481, 19, 16, false, C);
    }

    cap(n("lblLocalPagamento"), 2, 37, 510, "Local de Pagamento");
    val(n("txtLocalPagamento"), 8, 47, 502, 15, 11, false, L);
    cap(n("lblDataVencimento"), 516, 37, 190, "Vencimento");
    val(n("txtDataVencimento"), 510, 46, 179, 16, 12, true, R);
    cap(n("lblNomeCedente"), 2, 65, 43, "Beneficiário");
    val(n("txtNomeCedente"), 48, 63, 457, 15, 11, false, L);
    val(n("txtEnderecoCedente"), 2, 76, 503, 8, 7, false, L);
    cap(n("lblAgenciaCodigoCedente"), 516, 61, 190, Parte == 1 ? "Agência/Código Beneficiario" : "Agência/Código Beneficiário");
    val(n("txtAgenciaCodigoCedente"), 510, 72, 179, 15, 11, false, R);

    cap(n("lblDataDocumento"), 2, 85, 120, "Data do Documento");
    val(n("txtDataDocumento"), 8, 96, 117, 15, 11, false, C);
    cap(n("lblNumeroDocumento"), 132, 85, 95, "Número do Documento");
    val(n("txtNumeroDocumento"), 128, 96, 103, 15, 11, false, C);
    cap(n("lblEspecieDocumento"), 234, 85, 73, "Espécie Doc.");
    val(n("txtEspecieDocumento"), 230, 96, 79, 15, 11, false, C);
    cap(n("lblAceite"), 314, 85, 65, "Aceite");
    val(n("txtAceite"), 310, 96, 71, 15, 11, false, C);
    cap(n("lblDataProcessamento"), 386, 85, 124, "Data do Processamento");
    val(n("txtDataProcessamento"), 381, 96, 128, 15, 11, false, C);
    cap(n("lblNossoNumero"), 516, 85, 190, "Nosso Número");
    val(n("txtNossoNumero"), 510, 96, 179, 15, 11, false, R);

    cap(n("lblUsoBanco"), 2, 109, 92, "Uso do Banco");
    val(n("txtUsoBanco"), 2, 120, 91, 15, 11, false, C);
    // This caption carries the part number on the first slip too: QRLabel1, QRLabel2, QRLabel3.
    // The value below it is spelled txtCip2 on the second slip, and lookups respect the case.
    cap(QStringLiteral("QRLabel%1").arg(Parte), 99, 109, 25, "CIP");
    val(Parte == 1 ? QStringLiteral("txtCIP") : Parte == 2 ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP3"), 99, 120,
        25, 15, 11, false, C);
    cap(n("lblCarteira"), 132, 109, 46, "Carteira");
    val(n("txtCarteira"), 128, 120, 53, 15, 11, false, C);
    cap(n("lblEspecieMoeda"), 184, 109, 44, "Espécie");
    val(n("txtEspecieMoeda"), 179, 120, 52, 15, 11, false, C);
    cap(n("lblQuantidadeMoeda"), 234, 109, 145, "Quantidade");
    val(n("txtQuantidadeMoeda"), 230, 120, 153, 15, 11, false, C);
    cap(n("lblValorMoeda"), 386, 109, 124, "Valor");
    val(n("txtValorMoeda"), 381, 120, 128, 15, 11, false, C);
    cap(n("lblValorDocumento"), 516, 109, 190, "(=) Valor do Documento");
    if (Parte == 1)
        val(n("txtValorDocumento"), 512, 118, 177, 23, 12, true, R);
    else
        val(n("txtValorDocumento"), 510, 119, 179, 16, 12, true, R);

    cap(n("lblInstrucoes"), 2, 134, 510, "Instruções");
    // The memo does not go through val, so d is added by hand. It runs from 145 to 250 and ends
    // just above the rule at 252, which limits how far it may grow.
    NovoMemo(b, n("txtInstrucoes"), 8, 145 + d, 502, 105, 9, Parte == 2 ? L : TTextAlign::Justify);
    cap(n("lblValorDescontoAbatimento"), 516, 133, 190, "(-) Desconto/Abatimento");
    val(n("txtValorDescontoAbatimento"), 510, 144, 179, 15, 11, false, R);
    cap(n("lblOutrasDeducoes"), 516, 159, 190, "(-) Outras Deduções");
    val(n("txtValorDescontoAbatimentoB"), 510, 168, 179, 15, 11, false, R);
    // On the first slip this caption is lblValorMoraMulta, on the others lblMoraMulta2 and
    // lblMoraMulta3, while the value keeps one base name on all three.
    cap(Parte == 1 ? QStringLiteral("lblValorMoraMulta") : n("lblMoraMulta"), 516, 181, 190, "(+) Mora/Multa");
    val(n("txtValorMoraMulta"), 510, 191, 179, 15, 11, false, R);
    cap(n("lblOutrosAcrescimos"), 516, 206, 190, "(+) Outros Acréscimos");
    val(n("txtValorMoraMultaB"), 510, 216, 179, 15, 11, false, R);
    cap(n("lblValorCobrado"), 516, 229, 190, "(=) Valor Cobrado");
    val(n("txtValorCobrado"), 510, 240, 179, 15, 11, false, R);

    cap(n("lblSacado"), 1, 258, 510, "Pagador");
    // The payer's lines start after the caption "Pagador" (wider than the
    // old "Sacado"), so the name never runs into it.
    val(n("txtSacadoNome"), 46, 256, 461, 15, 11, false, L);
    val(n("txtSacadoRuaNumeroComplemento"), 46, 270, 461, 15, 11, false, L);
    val(n("txtSacadoCEPBairroCidadeEstado"), 46, 284, 461, 15, 11, false, L);
    // The guarantor's labels do not exist on the registration slip: code that fills all parts in a
    // loop must skip part 2 here, or Rotulo throws.
    if (Parte != 2) {
        cap(n("lblSacadoAvalista"), 2, 298, 510, "Sacador / Avalista ");
        val(n("txtSacadoAvalistaNome"), 70, 298, 306, 11, 8, true, L);
        val(n("txtSacadoAvalistaCPFCGC"), 381, 298, 121, 11, 8, true, L);
    }
    cap(n("lblSacadoCPFCGC"), 516, 253, 190, "CPF/CNPJ do Pagador");
    val(n("txtSacadoCPFCGC"), 528, 264, 181, 25, 11, false, L);
    cap(n("lblCodigoBaixa"), 516, 282, 190, "Código de Baixa");
    val(n("txtCodigoBaixa"), 528, 294, 181, 16, 11, false, L);

    cap(n("lblAutenticacaoMecanica"), 516, 311, 200,
        Parte == 3 ? "Autenticação mecânica - Ficha de Compensação" : "Autenticação mecânica");
    if (Parte == 1) {
        cap(QString(), 8, 310, 233, "Recebimento através do cheque núm.                             do banco");
        cap(QString(), 8, 319, 233, "Esta quitação só terá validade após o pagamento do cheque pelo");
        // The last of the three cheque lines has no name, so its pointer is kept to reach it
        // without a search by text.
        FCheque3[0] = cap(QString(), 8, 328, 233, "banco pagador.");
    }
    if (Parte == 3) {
        // An empty region that reserves the place of the bars, from 316 to 365 within a band of
        // 378. It is registered under its name, but the bars themselves come with printing.
        imgCodigoBarras3 = new TReportRegion(b);
        imgCodigoBarras3->SetName(QStringLiteral("imgCodigoBarras3"));
        Registrar(imgCodigoBarras3);
        imgCodigoBarras3->SetBounds(0, 316, 415, 49);
    }

    // Rules.
    for (double y : {36.0, 59.0, 84.0, 108.0, 132.0, 252.0, 309.0}) Regua(b, 0, y + d, 716, 2);
    for (double y : {156.0, 180.0, 204.0, 228.0}) Regua(b, 512, y + d, 205, 2);
    Regua(b, 0, 37 + d, 1, 273);
    Regua(b, 716, 37 + d, 1, 273);
    // The line at 512 is made of two pieces, 37 to 253 and 253 to 310, so Forma can reach them
    // separately. On the registration slip their tops are 33 and 249.
    Regua(b, 512, 37 + d, 1, 216);
    Regua(b, 512, 253 + d, 1, 57);
    for (double x : {125.0, 229.0, 381.0}) Regua(b, x, 85 + d, 1, 48);
    Regua(b, 309, 85 + d, 1, 24);
    for (double x : {96.0, 180.0}) Regua(b, x, 109 + d, 1, 24);
    if (Parte == 1) Pontilhado(b, 1, 343);
    if (Parte == 2) Pontilhado(b, -1, 333);
}

void TBoleto::bandDetalheBeforePrint(TReportBand*, bool&) {
    // Repaint: one filled black rectangle per bar of the element string, in
    // units of 1 (narrow) or 3 (wide) of the box's width over the string's.
    while (!imgCodigoBarras3->Elements().empty()) delete imgCodigoBarras3->Elements().back();
    const QString& e = FElementosBarras;
    if (e.isEmpty()) return;
    int unidades = 0;
    // '1' counts as wide and any other character as narrow, so "0100" has 1 + 3 + 1 + 1 = 6 units.
    // The string is not empty here, so the sum is at least 1 and the division below is defined. A
    // 44-digit Interleaved 2 of 5 code has 4 + 396 + 5 = 405 units, which makes a unit about 1.02
    // pixels of the 415.
    for (QChar c : e) unidades += c == u'1' ? 3 : 1;
    const double largura = imgCodigoBarras3->Width();
    const double altura = imgCodigoBarras3->Height();
    const double u = largura / unidades;
    int pos = 0;
    for (qsizetype i = 0; i < e.size(); ++i) {
        const int w = e[i] == u'1' ? 3 : 1;
        // Even positions are bars and odd ones the gaps between them: in "0100" the bars start at
        // units 0 and 4, and the wide element between them stays white.
        if (i % 2 == 0) {
            auto* barra = new TReportShape(imgCodigoBarras3);
            // Bars share the region's name but are not passed to Registrar, so a lookup by that
            // name still returns the region.
            barra->SetName(QStringLiteral("imgCodigoBarras3"));
            barra->SetShape(TShapeKind::Rectangle);
            // Positions are computed from the whole number of units and not by adding up rounded
            // widths, so no error builds up towards the right end.
            barra->SetBounds(pos * u, 0, w * u, altura);
            barra->SetPenWidth(0);
            barra->SetBrushColor(QColor(0, 0, 0));
        }
        // Advances for gaps as well as bars; inside the condition above, the bars would close up.
        pos += w;
    }
}

} // namespace kaldo
