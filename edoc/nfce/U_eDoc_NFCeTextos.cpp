// The point-of-sale readers and writers on text alone: the NFC-e status
// reply, the coupon's RTF log and the consultation line's field order.
#include "edoc/nfce/U_eDoc_NFCeTipos.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"

#include <QMap>

namespace kaldo {

namespace {

// Separators become spaces before the trim, so a trailing "|" or ";" disappears together with the
// blanks around it.
QString Limpa(QString s) {
    s.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return s.trimmed();
}

// A missing mark gives an empty text, not the rest of `t`, so a cut-off reply leaves the field
// blank.
QString CopiaAte(const QString& t, const QString& chave) {
    const qsizetype p = t.indexOf(chave);
    return p >= 0 ? t.left(p) : QString();
}

// Delete(t, 1, Pos(chave, t) + n) with Delphi's one-based Pos.
void RemoveAte(QString& t, const QString& chave, qsizetype n) {
    // The one-based position adds one to n: "AMBIENTE=" at the start with n = 8 removes 1 + 8 = 9
    // characters, exactly the mark. When the mark is missing, n characters still go, and the
    // minimum keeps the cut inside the text.
    const qsizetype p = t.indexOf(chave);
    t.remove(0, std::min<qsizetype>(t.size(), (p >= 0 ? p + 1 : 0) + n));
}

// The empty first entry of the colour table is index 0, so black, red and green are 1, 2 and 3,
// the numbers IndiceCor returns. The outer brace stays open here and is closed by RtfDoMemo.
const char* kCabecalhoRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
    "\\viewkind4\\pard\\f0\\fs16\r\n";

int IndiceCor(vcl::TColor c) {
    // A TColor holds red in the lowest byte and blue in the third. 0x0000FF gives r = 255 and
    // index 2; 0x008000 gives g = 128 and index 3; yellow, with r equal to g, falls through to
    // black. The minimum brightness keeps near-black shades at 1.
    const int r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff;
    if (r > 2 * g && r > 2 * b && r >= 0x80) return 2;
    if (g > 2 * r && g > 2 * b && g >= 0x60) return 3;
    return 1;
}

QString Paragrafos(const vcl::TCustomRichEdit& memo) {
    QString s;
    const int n = memo.Lines()->Count();
    for (int i = 0; i < n; ++i) {
        const vcl::TTextAttributes a = memo.LineAttributes(i);
        const bool negrito = a.Style().Contains(vcl::fsBold);
        // Colour and bold are written anew for each line, so a paragraph does not depend on the
        // one before it. The space after the control word only ends it and is not part of the
        // text.
        s += QStringLiteral("\\cf%1%2 ").arg(IndiceCor(a.Color())).arg(negrito ? QStringLiteral("\\b") : QStringLiteral("\\b0"));
        for (QChar c : memo.Lines()->Strings(i)) {
            const ushort u = c.unicode();
            if (c == u'\\' || c == u'{' || c == u'}') s += u'\\' + QString(c);
            else if (u >= 0x20 && u < 0x80) s += c;
            else if (u >= 0x80) s += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
        }
        s += QStringLiteral("\\par\r\n");
    }
    return s;
}

} // namespace

TStatusNFCe LerStatusNFCePDV(const QString& retorno, TStatusNFCe status) {
    QString t = retorno;
    // The reply is read from left to right, and RemoveAte eats the text up to each mark, so the
    // order of the steps is the order of the fields in the reply.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t = t.trimmed();
    RemoveAte(t, QStringLiteral("AMBIENTE="), 8);
    status.Ambiente = Limpa(CopiaAte(t, QStringLiteral("MODOATUAL")));
    RemoveAte(t, QStringLiteral("MODOATUAL="), 9);
    // The search respects case, so the mode word "Normal" is not mistaken for the mark "NORMAL="
    // that ends it.
    const QString modo = Limpa(CopiaAte(t, QStringLiteral("NORMAL=")));
    if (modo == QLatin1String("Normal")) status.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) status.Modo = 1;
    else if (modo == QLatin1String("DPEC")) status.Modo = 2;
    else if (modo == QLatin1String("SCAN")) status.Modo = 3;
    RemoveAte(t, QStringLiteral("SCAN="), 8);
    status.SitScan = Limpa(CopiaAte(t, QStringLiteral("NORMAL=")));
    RemoveAte(t, QStringLiteral("NORMAL="), 10);
    status.SitSefaz = Limpa(CopiaAte(t, QStringLiteral("[Estatística]")));
    return status;
}

QString RtfDoMemo(const vcl::TCustomRichEdit& memo) {
    return QLatin1String(kCabecalhoRtf) + Paragrafos(memo) + QStringLiteral("}\r\n");
}

QString RtfAcrescentaMemo(const QString& rtf, const vcl::TCustomRichEdit& memo) {
    // The new paragraphs go in before the last brace, the one that closes the document. The stored
    // header is kept, and the colour numbers fit because both parts use the same table.
    const qsizetype fim = rtf.lastIndexOf(u'}');
    if (rtf.trimmed().isEmpty() || fim < 0) return RtfDoMemo(memo);
    return rtf.left(fim) + Paragrafos(memo) + rtf.mid(fim);
}

QList<TLinhaRtf> LinhasRtf(const QString& rtf) {
    QList<TLinhaRtf> linhas;
    TLinhaRtf atual;
    int nivel = 0, nivelIgnorado = -1;
    bool temTexto = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++nivel;
            continue;
        }
        if (c == u'}') {
            // The level is compared before it is lowered. The font table opens at level 2, its
            // inner font group closes at 3 and changes nothing, and the brace at level 2 ends the
            // skipping.
            if (nivel == nivelIgnorado) nivelIgnorado = -1;
            --nivel;
            continue;
        }
        if (nivelIgnorado >= 0) continue;
        // Raw line breaks only lay out the RTF source; a paragraph ends at \par.
        if (c == u'\r' || c == u'\n') continue;
        if (c != u'\\') {
            atual.texto += c;
            temTexto = true;
            continue;
        }
        if (i + 1 < rtf.size() && !rtf[i + 1].isLetter()) {
            atual.texto += rtf[++i];
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && rtf[j].isLetter()) ++j;
        // The whole word is compared, so \pard from the header is not taken for \par.
        const QString palavra = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < rtf.size() && rtf[k] == u'-') ++k;
        while (k < rtf.size() && rtf[k].isDigit()) ++k;
        const QString numero = rtf.mid(j, k - j);
        // One space after a control word belongs to it; a second one would be text.
        if (k < rtf.size() && rtf[k] == u' ') ++k;
        // The loop adds one, so i stops on the last character of the control word.
        i = k - 1;
        if (palavra == QLatin1String("fonttbl") || palavra == QLatin1String("colortbl")) nivelIgnorado = nivel;
        else if (palavra == QLatin1String("cf")) atual.cor = numero.toInt();
        else if (palavra == QLatin1String("b")) atual.negrito = numero != QLatin1String("0");
        else if (palavra == QLatin1String("u")) {
            // Reverses the writer's signed number: -255 becomes 0xFF01 again. The "?" that follows
            // is the fallback and is skipped.
            atual.texto += QChar(static_cast<ushort>(static_cast<short>(numero.toInt())));
            if (i + 1 < rtf.size() && rtf[i + 1] == u'?') ++i;
            temTexto = true;
        } else if (palavra == QLatin1String("par")) {
            linhas << atual;
            // Only the text is cleared; colour and bold carry over until the next control word, as
            // in RTF.
            atual.texto.clear();
            temTexto = false;
        }
    }
    // Text after the last \par still counts as a line.
    if (temTexto) linhas << atual;
    return linhas;
}

QString LinhaNFCeNaOrdemDaLeitura(const QString& linha, const QString& delimitador, const QString& campos) {
    static const QStringList ordem{"nprotenvio", "chave",         "cstat",         "xmotivo",   "situacao",
                                   "envemail",   "email",         "dtcancelamento", "dtautorizacao", "nnf",
                                   "serie",      "nprotcanc",     "xmldestinatario"};
    const QStringList nomes = campos.toLower().split(QLatin1Char(','));
    QMap<QString, QString> valores;
    QString resto = linha;
    for (int i = 0; i < nomes.size(); ++i) {
        // The last name takes the whole remainder, delimiters included, so a long field such as
        // the XML may contain the delimiter when it is requested last.
        const qsizetype p = i + 1 < nomes.size() ? resto.indexOf(delimitador) : -1;
        valores[nomes[i].trimmed()] = p >= 0 ? resto.left(p) : resto;
        // The line ran out of delimiters: this name took the remainder and the later ones stay
        // empty.
        if (p < 0) break;
        resto = resto.mid(p + delimitador.size());
    }
    QStringList out;
    // With campos "chave,nnf", delimiter "|" and line "K|12" the result is "|K||||||||12|||":
    // always 13 fields, and names outside the order are dropped.
    for (const QString& n : ordem) out << valores.value(n);
    return out.join(delimitador);
}

} // namespace kaldo
