#include "platform/sys/WrapText.h"

namespace vcl {

QString WrapText(const QString& line, const QString& breakStr, const QString& breakChars, int maxCol) {
    QString out;
    const qsizetype n = line.size();
    qsizetype inicio = 0;    // first character of the line being built
    qsizetype quebra = -1;   // its last break character outside quotes
    QChar aspa;              // the quote still open, if any
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        if (aspa.isNull() && !breakStr.isEmpty() && QStringView(line).mid(i).startsWith(breakStr)) {
            // A break already in the text ends the line there.
            i += breakStr.size();
            out += line.mid(inicio, i - inicio);
            inicio = i;
            quebra = -1;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            if (c == aspa) aspa = QChar();
            else if (aspa.isNull()) aspa = c;
        } else if (aspa.isNull() && breakChars.contains(c) && i > inicio) {
            quebra = i;
        }
        ++i;
        if (!aspa.isNull() || i - inicio <= maxCol || quebra < 0) continue;
        out += line.mid(inicio, quebra - inicio + 1);
        qsizetype proximo = quebra + 1;
        while (proximo < n && (breakChars.contains(line.at(proximo)) || line.at(proximo) == u'\r' ||
                               line.at(proximo) == u'\n'))
            ++proximo;
        if (proximo < n) out += breakStr;
        inicio = proximo;
        quebra = -1;
        // What was read past the break (no break character outside quotes) starts the next line.
        if (i < inicio) i = inicio;
    }
    out += line.mid(inicio);
    return out;
}

QString WrapText(const QString& line, int maxCol) {
    return WrapText(line, QStringLiteral("\r\n"), QStringLiteral(" -\t"), maxCol);
}

} // namespace vcl
