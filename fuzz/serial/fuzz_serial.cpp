// Random text to the serial packet framing, as the cheque reader's screen sets
// it up (STX "<" ... ":" ETX). The first byte picks the size of the chunks
// the port hands over, the second the buffer's limit. What is delivered must
// not depend on the chunks; no message holds the stop string or passes the
// limit; the buffer stays within it and the searches look at each character
// a bounded number of times.
#include "platform/sys/ComPort.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList Mensagens(const QString& texto, qsizetype pedaco, int limite, bool confere) {
    vcl::TComDataPacket p;
    p.StartString = QString(QChar(2)) + QLatin1Char('<');
    p.StopString = QStringLiteral(":") + QChar(3);
    p.MaxBufferSize = limite;
    QStringList r;
    p.OnPacket = [&](vcl::TComponent*, const QString& s) { r << s; };
    qsizetype pedacos = 0;
    for (qsizetype i = 0; i < texto.size(); i += pedaco, ++pedacos) {
        p.HandleData(texto.mid(i, pedaco));
        if (confere && p.BufferSize() > limite + 3 + pedaco) std::abort();
    }
    if (confere && p.CharsScanned() > 3 * texto.size() + 4 * pedacos) std::abort();
    for (const QString& m : r)
        if (m.contains(p.StopString) || m.size() > limite) std::abort();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const qsizetype pedaco = 1 + data[0] % 64;
    const int limite = 4 + data[1] % 128;
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    if (Mensagens(texto, pedaco, limite, true) != Mensagens(texto, texto.size() + 1, limite, false)) std::abort();
    return 0;
}
