#include "core/U_KALDO_Cifra.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

namespace kaldo {

namespace {

const QString kChavePadrao = QStringLiteral("Vq7#Lm2!Tz9@Rb4$Kx8%Hc3&Wn6*Pd1+Fy5=Gs0?Ju7^Ea2");

QString Hex2(int v) { return QString::number(v, 16).toUpper().rightJustified(2, u'0'); }

int LeHex(const QString& par) { return static_cast<int>(vcl::StrToInt(u'$' + par)); }

} // namespace

QString ChaveFixaCifra() {
    const QString chave = vcl::ReadSetting(QString::fromLatin1(kChaveCifraChave), QString::fromLatin1(kChaveCifraNome));
    return chave.isEmpty() ? kChavePadrao : chave;
}

QString CifraTexto(const QString& modo, const QString& texto, const QString& chaveChamador) {
    if (modo != u"E" && modo != u"D") return QString();
    const QString chave = chaveChamador + ChaveFixaCifra();
    const int tamanho = static_cast<int>(chave.size());
    int pos = 0;
    auto proxima = [&]() {
        pos = pos % tamanho + 1;
        return static_cast<int>(chave[pos - 1].unicode());
    };

    QString out;
    if (modo == u"E") {
        int s = vcl::Random(256);
        out = Hex2(s);
        for (QChar ch : texto) {
            const int c = ch.unicode();
            s = ((s + c) % 255) ^ proxima();
            out += Hex2(s);
        }
        return out;
    }
    int s = LeHex(texto.mid(0, 2));
    qsizetype i = 2;
    do {
        const int c = LeHex(texto.mid(i, 2));
        const int d = c ^ proxima();
        out += QChar(static_cast<char16_t>(s < d ? d - s : d - s + 255));
        s = c;
        i += 2;
    } while (i < texto.size());
    return out;
}

} // namespace kaldo
