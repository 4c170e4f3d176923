// The outputs of the dot-matrix page model: ESC/P bytes and graphic pages.
#include "platform/print/RDprint.h"

#include "platform/print/ReportOutput.h"
#include "platform/print/ReportText.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/SysUtils.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace vcl {

// Works one UTF-16 unit at a time and returns a string of the same length; a character stored as a
// surrogate pair therefore becomes two blanks.
QString TransliteraRDprint(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // The two ordinals need branches of their own, since canonical decomposition leaves them
        // whole and they would end as blanks.
        if (u < 0x80) {
            out += c;
        } else if (u == 0xBA) {
            out += u'o';
        } else if (u == 0xAA) {
            out += u'a';
        } else {
            // One character in, one out, so the columns stay where they were.
            const QString d = QString(c).normalized(QString::NormalizationForm_D);
            // The base letter is taken only when it is an ASCII letter followed by nothing but
            // combining marks: ç splits into c and a cedilla and gives c, while € does not split
            // and gives a blank.
            bool marks = d.size() > 1 && d.at(0).unicode() < 0x80 && d.at(0).isLetter();
            for (qsizetype i = 1; marks && i < d.size(); ++i) marks = d.at(i).category() == QChar::Mark_NonSpacing;
            out += marks ? d.at(0) : QChar(u' ');
        }
    }
    return out;
}

namespace {

constexpr char ESC = 0x1B;

// What the printer has been told so far, so that codes go out only on a change. The defaults have
// to match the printer's state after ESC @.
struct Estado {
    char base = 'P';        // ESC P, ESC M or ESC g
    bool condensado = false;
    bool largo = false;
    bool negrito = false, italico = false, sublinhado = false;
};

// Builds each pitch from a base pitch plus the condensed switch: 17 is base P condensed, 20 is
// base M condensed, and values without a case print as 10. Going from 10 to 17 sends just SI;
// going from 17 to 12 sends ESC M and then DC2.
void Pitch(QByteArray& out, Estado& st, int cpp) {
    char base = 'P';
    bool cond = false;
    switch (cpp) {
    case 12: base = 'M'; break;
    case 15: base = 'g'; break;
    case 17: cond = true; break;
    case 20: base = 'M'; cond = true; break;
    default: break;
    }
    if (st.base != base) {
        out += ESC;
        out += base;
        st.base = base;
    }
    if (st.condensado != cond) {
        out += cond ? '\x0F' : '\x12';   // SI, DC2
        st.condensado = cond;
    }
}

// Sends the on or off code only when the wanted state differs from the current one, and records
// the new state in the caller's flag.
void Liga(QByteArray& out, bool& atual, bool quer, const QByteArray& liga, const QByteArray& desliga) {
    if (atual == quer) return;
    out += quer ? liga : desliga;
    atual = quer;
}

} // namespace

QByteArray RDprintEscP(const TRDTrabalho& job, TAcentuacao acentuacao) {
    QByteArray out;
    out += ESC;
    out += '@';
    // Lives across lines and pages because ESC @ is sent once; resetting it per page would make it
    // disagree with the printer.
    Estado st;
    for (const TRDPagina& page : job.Paginas) {
        out += ESC;
        out += page.LPP == Seis ? '2' : '0';
        out += ESC;
        out += 'C';
        // The length travels as a single byte, so it is held between 1 and 127; 66 lines go out as
        // 0x42.
        out += static_cast<char>(std::clamp(page.Linhas, 1, 127));
        int ultima = 0;
        for (const TRDItem& it : page.Itens)
            if (it.Linha <= page.Linhas) ultima = std::max(ultima, it.Linha);
        for (int linha = 1; linha <= ultima; ++linha) {
            for (const TRDTrecho& t : TRDTrabalho::Trechos(page, linha)) {
                // The position goes low byte first: a run at 360 sixtieths, 6 inches in, is sent
                // as 0x68 0x01. Each run is placed from the left edge, so rounding does not add up
                // along the line.
                const int pos = static_cast<int>(std::lround(t.Inicio));
                out += ESC;
                out += '$';
                out += static_cast<char>(pos & 0xFF);
                out += static_cast<char>((pos >> 8) & 0xFF);
                const TRDItem& it = *t.Item;
                Pitch(out, st, it.Cpp);
                // The explicit length of 3 keeps the zero byte of the off code, where a plain C
                // string would end.
                Liga(out, st.largo, it.Expandido, QByteArray("\x1BW\x01", 3), QByteArray("\x1BW\x00", 3));
                // The literals are split because E, F, 4 and 5 are hex digits and would otherwise
                // be read as part of the \x1B escape.
                Liga(out, st.negrito, it.Fonte & negrito, "\x1B" "E", "\x1B" "F");
                Liga(out, st.italico, it.Fonte & italico, "\x1B" "4", "\x1B" "5");
                Liga(out, st.sublinhado, it.Fonte & sublinhado, QByteArray("\x1B-\x01", 3), QByteArray("\x1B-\x00", 3));
                const QString texto = acentuacao == Transliterate ? TransliteraRDprint(t.Texto()) : t.Texto();
                out += ToWindows1252(texto);
            }
            // Sent for lines without runs too, so that the line number keeps matching the place on
            // the paper.
            out += "\r\n";
        }
        out += '\f';
    }
    return out;
}

// ---------------------------------------------------------------- graphic

TReportDocument RDprintDocumento(const TRDTrabalho& job, const TRDGeometria& g, const QString& titulo) {
    TReportDocument doc;
    doc.Title = titulo;
    for (const TRDPagina& page : job.Paginas) {
        const double cpp = CppDe(page.Padrao);
        const double linhaMm = kMmPerInch / page.LinhasPorPolegada();
        // For example, 80 columns at 10 per inch are 8 inches, or 203.2 mm, and 66 lines at 6 per
        // inch are 11 inches, or 279.4 mm; the margins are then added to give the page size.
        const double gradeW = page.Colunas * kMmPerInch / cpp;
        const double gradeH = page.Linhas * linhaMm;
        TDisplayPage out;
        out.Number = page.Numero;
        out.Size = QSizeF(g.MargemEsquerda + g.MargemDireita + gradeW, g.MargemSuperior + g.MargemInferior + gradeH);
        // Shrinks the content so that what lies past the columns or lines fits.
        double k = 1;
        if (g.ReduzParaCaber) {
            double fim = 0;
            int linhas = 0;
            for (const TRDItem& it : page.Itens) {
                fim = std::max(fim, it.Fim() / 60.0 * kMmPerInch);
                linhas = std::max(linhas, it.Linha);
            }
            if (fim > gradeW) k = std::min(k, gradeW / fim);
            if (linhas > page.Linhas) k = std::min(k, gradeH / (linhas * linhaMm));
        }
        // Each line number is kept once; a line holding two items would otherwise be drawn twice.
        // Lines past the form stay in, unlike in the ESC/P output.
        std::vector<int> linhas;
        for (const TRDItem& it : page.Itens) linhas.push_back(it.Linha);
        std::sort(linhas.begin(), linhas.end());
        linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
        for (int linha : linhas) {
            for (const TRDTrecho& t : TRDTrabalho::Trechos(page, linha)) {
                const TRDItem& it = *t.Item;
                const double charMm = it.LarguraCaractere() / 60.0 * kMmPerInch * k;
                TReportFont font;
                font.Name = QStringLiteral("Courier New");
                // Courier advances 0.6 em: the size that gives the pitch, no
                // taller than the line (expanded text then goes letter by letter).
                const double natural = charMm / kMmPerInch * 72.0 / 0.6;
                // At 10 per inch and 6 lines per inch both sizes are 12 points. Expanded text
                // would need 24 but is capped at 12, and 8 lines per inch cap it at 9.
                const double teto = linhaMm * k / kMmPerInch * 72.0;
                font.Size = std::min(natural, teto);
                font.Bold = it.Fonte & negrito;
                font.Italic = it.Fonte & italico;
                font.Underline = it.Fonte & sublinhado;
                // Red sits in the low byte, so 0x0000FF is red; the default value leaves the
                // font's own colour.
                if (it.Cor != kRDCorPadrao)
                    font.Color = QColor(it.Cor & 0xFF, (it.Cor >> 8) & 0xFF, (it.Cor >> 16) & 0xFF);
                const TTextMetrics m = ReportFontMetrics(font);
                const double x = g.MargemEsquerda + t.Inicio / 60.0 * kMmPerInch * k;
                const double y = g.MargemSuperior + (linha - 1) * linhaMm * k;
                const QString texto = t.Texto();
                auto add = [&](double left, const QString& s) {
                    TDisplayItem d;
                    d.Kind = TDisplayKind::Text;
                    d.Rect = QRectF(left, y, s.size() * charMm, linhaMm * k);
                    d.Text = s;
                    d.Lines = QStringList{s};
                    d.Font = font;
                    d.LineHeight = m.LineHeight;
                    // Centres the text in its line; the maximum with 0 keeps a font taller than
                    // the line from being moved up.
                    d.Ascent = m.Ascent + std::max(0.0, (linhaMm * k - m.LineHeight) / 2);
                    out.Items.push_back(std::move(d));
                };
                // A capped font advances less than the pitch, so each letter is placed at its own
                // column. The tolerance keeps rounding from forcing this when both sizes are equal
                // in effect.
                if (font.Size < natural - 1e-9) {
                    for (qsizetype i = 0; i < texto.size(); ++i)
                        if (texto.at(i) != u' ') add(x + i * charMm, texto.mid(i, 1));
                } else {
                    add(x, texto);
                }
            }
        }
        doc.Pages.push_back(std::move(out));
    }
    return doc;
}

void ImprimeFormularios(const TReportDocument& doc, QPrinter& printer) {
    // Makes the paper's edge the origin, as the form's pages already contain their margins.
    printer.setFullPage(true);
    if (printer.docName().isEmpty()) printer.setDocName(doc.Title);
    QPainter p;
    if (!p.begin(&printer))
        throw EInOutError(QStringLiteral("Não foi possível abrir a impressora %1").arg(printer.printerName()));
    const double dpi = printer.resolution();
    // Measured in millimetres like the page sizes: a form 223.2 mm wide on 210 mm paper is scaled
    // by about 0.94, and a smaller form keeps its size.
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    bool first = true;
    for (const TDisplayPage& page : doc.Pages) {
        // The painter starts on the first sheet, so a new one is asked for only between pages.
        if (!first) printer.newPage();
        first = false;
        // The form onto the printer's paper: shrunk when it is larger.
        const double k = std::min({1.0, paper.width() / page.Size.width(), paper.height() / page.Size.height()});
        // Without the save and restore, the scale of one page would multiply into the next.
        p.save();
        p.scale(k, k);
        PaintReportPage(p, page, dpi);
        p.restore();
    }
    p.end();
}

} // namespace vcl
