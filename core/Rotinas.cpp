/*
 * Holds stateless helpers that take a value and return a new one, so they can be called in any
 * order. The padding functions rest on ReplicaCaracter, which turns a negative count into an empty
 * string. The check digit routines walk the number from the right with cycling weights, except
 * DigitoAgenciaConta, which uses a fixed weight table after padding with zeros. The SHA-1 and
 * Base64 routines share Bytes, which fixes how a character becomes a byte.
 */
#include "core/Rotinas.h"

#include "platform/sys/Formats.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <cmath>
#include <dlfcn.h>

namespace kaldo {

const std::array<QString, 12> NomesMeses = {
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// Accepts ASCII digits only, so digits of other scripts are dropped as well: "12.345-6" gives
// "123456".
QString SoNumeros(const QString& texto) {
    QString out;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString TiraEspacosDireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ') --n;
    return texto.left(n);
}

QString TiraEspacosEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    return texto.mid(i);
}

QString TiraEspacos(const QString& texto) { return TiraEspacosEsquerda(TiraEspacosDireita(texto)); }

QString AlinhaDireita(const QString& texto, int tamanho) {
    return Espacos(tamanho - static_cast<int>(texto.size())) + TiraEspacos(texto);
}

QString AlinhaEsquerda(const QString& texto, int tamanho) {
    return TiraEspacos(texto) + Espacos(tamanho - static_cast<int>(texto.size()));
}

// "123" with tamanho 7 gives "0000123"; a text already longer than tamanho gets no zeros and is
// returned whole, apart from its outer blanks.
QString ZerosEsquerda(const QString& texto, int tamanho) {
    return ReplicaCaracter(u'0', tamanho - static_cast<int>(texto.size())) + TiraEspacos(texto);
}

QString ReplicaCaracter(QChar caracter, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caracter) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade) {
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString Espacos(int quantidade) { return ReplicaCaracter(u' ', quantidade); }

QString TrocaCaracter(const QString& texto, QChar de, QChar para) {
    QString out = texto;
    out.replace(de, para);
    return out;
}

// A position outside the text returns it unchanged, and a count running past the end removes only
// what is there: "ABCDE" from 4 for 10 gives "ABC".
QString ApagaTrecho(const QString& texto, int posicao, int quantidade) {
    if (posicao < 1 || posicao > texto.size() || quantidade <= 0) return texto;
    QString out = texto;
    out.remove(posicao - 1, quantidade);
    return out;
}

// The index is checked by at(), so 13 throws std::out_of_range; 0 does too, because 0 - 1 wraps to
// the greatest size_t.
QString MesPorExtenso(std::uint8_t mes) { return NomesMeses.at(static_cast<size_t>(mes) - 1); }

void DecompoeDataHora(TDataHoraDecomposta& r, vcl::TDateTime data) {
    int y, m, d, h, n, s, z;
    vcl::DecodeDate(data, y, m, d);
    vcl::DecodeTime(data, h, n, s, z);
    r.Ano = static_cast<std::uint16_t>(y);
    r.Mes = static_cast<std::uint16_t>(m);
    r.Dia = static_cast<std::uint16_t>(d);
    r.Hora = static_cast<std::uint16_t>(h);
    r.Minuto = static_cast<std::uint16_t>(n);
    r.Segundo = static_cast<std::uint16_t>(s);
    r.Milissegundo = static_cast<std::uint16_t>(z);
}

// Encodes only year, month and day 1, so the time of day in the argument is dropped.
vcl::TDateTime PrimeiroDiaMes(vcl::TDateTime data) {
    int y, m, d;
    vcl::DecodeDate(data, y, m, d);
    return vcl::EncodeDate(y, m, 1);
}

vcl::Variant NvlVariant(const vcl::Variant& valor, const vcl::Variant& padrao) {
    return vcl::VarIsNull(valor) ? padrao : valor;
}

double TextoParaValor(const QString& texto, double padrao) {
    // The dots are removed as thousands separators, which is right only while the comma is the
    // decimal separator; "1.234,56" is converted as "1234,56".
    if (vcl::FormatSettings().DecimalSeparator != u',') return padrao;
    QString t = texto;
    t.remove(u'.');
    double v;
    return vcl::TryStrToFloat(t, v) ? v : padrao;
}

double Arredonda(std::uint8_t casas, double valor) {
    // Extended precision and round-to-nearest-even, as the FPU computed it.
    const long double p = std::pow(10.0L, static_cast<long double>(casas));
    // With casas 2, 0.125 is scaled to 12.5, goes to the even neighbour 12 and comes back as 0.12;
    // 0.375 becomes 37.5, then 38, then 0.38. nearbyint follows the thread's current rounding
    // mode, so the result depends on that staying at the default.
    return static_cast<double>(std::nearbyint(static_cast<long double>(valor) * p) / p);
}

// Leading zeros are stripped before padding, so surplus zeros never push the result past 15:
// "0012345" becomes "12345" and then ten zeros plus "12345". More than 15 significant digits are
// returned uncut.
QString InscricaoQuinzeDigitos(const QString& texto) {
    QString d = SoNumeros(texto);
    qsizetype i = 0;
    while (i < d.size() && d[i] == u'0') ++i;
    d = d.mid(i);
    return d.size() >= 15 ? d : QString(15 - d.size(), u'0') + d;
}

QString CaminhoModulo() {
    Dl_info info{};
    // The address looked up is that of this very function, so dladdr reports the module it was
    // linked into, even when another program loaded it.
    if (!dladdr(reinterpret_cast<void*>(&CaminhoModulo), &info) || !info.dli_fname) return QString();
    QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
    return path.left(260);
}

// Replaces one character by one character, so the length and any fixed columns are kept. Only the
// listed Latin-1 ranges change; everything else, such as ª, º and plain ASCII, passes through.
QString RemoveAcentos(const QString& texto) {
    QString out = texto;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xC0 && u <= 0xC4) c = u'A';
        else if (u == 0xC7) c = u'C';
        else if (u >= 0xC8 && u <= 0xCB) c = u'E';
        else if (u >= 0xCC && u <= 0xCF) c = u'I';
        else if (u == 0xD1) c = u'N';
        else if (u >= 0xD2 && u <= 0xD6) c = u'O';
        else if (u >= 0xD9 && u <= 0xDC) c = u'U';
        else if (u >= 0xE0 && u <= 0xE4) c = u'a';
        else if (u == 0xE7) c = u'c';
        else if (u >= 0xE8 && u <= 0xEB) c = u'e';
        else if (u >= 0xEC && u <= 0xEF) c = u'i';
        else if (u == 0xF1) c = u'n';
        else if (u >= 0xF2 && u <= 0xF6) c = u'o';
        else if (u >= 0xF9 && u <= 0xFC) c = u'u';
    }
    return out;
}

namespace {

// Maps one code to one character, so print columns stay aligned. The single codes and the vowel
// ranges do not overlap, so their order is free; a code in neither, such as an ASCII letter or
// digit, comes back unchanged. Quotation marks 34 and 39 become blanks.
char16_t Impressao(char16_t u) {
    switch (u) {
    case 34: case 39: case 163: case 164: case 169: case 172: case 177: case 182: case 188:
    case 189: case 190: case 191: case 222: case 247: case 254: case 8221: case 8224: case 8225:
        return u' ';
    case 161: return u'I';
    case 162: case 231: return u'c';
    case 165: case 253: case 255: return u'y';
    case 166: case 170: return u'a';
    case 167: case 176: case 186: case 248: return u'o';
    case 178: return u'2';
    case 179: return u'3';
    case 181: return u'u';
    case 199: return u'C';
    case 208: return u'D';
    case 209: return u'N';
    case 216: return u'O';
    case 221: case 376: return u'Y';
    case 223: return u'b';
    case 241: return u'n';
    case 338: return u'R';
    case 339: case 352: return u'S';
    case 381: return u'Z';
    case 382: return u'z';
    case 402: return u'f';
    default: break;
    }
    if (u >= 224 && u <= 230) return u'a';
    if (u >= 242 && u <= 246) return u'o';
    if (u >= 249 && u <= 252) return u'u';
    if (u >= 192 && u <= 198) return u'A';
    if (u >= 200 && u <= 203) return u'E';
    if (u >= 204 && u <= 207) return u'I';
    if (u >= 210 && u <= 214) return u'O';
    if (u >= 217 && u <= 220) return u'U';
    if (u >= 232 && u <= 235) return u'e';
    if (u >= 236 && u <= 239) return u'i';
    return u;
}

// Delphi's StrToInt of one character: EConvertError unless it is a digit.
int Digito(QChar c) {
    if (c < u'0' || c > u'9') throw vcl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - u'0';
}

// Weights run 2, 1, 2 from the right, and a two-digit product counts as the sum of its digits. For
// "18": 8 * 2 = 16 counts 7, 1 * 1 counts 1, the sum is 8 and the digit is 10 - 8 = 2. A sum that
// is a multiple of ten gives 0, never 10.
int Modulo10(const QString& campo) {
    int soma = 0, peso = 2;
    for (qsizetype i = campo.size() - 1; i >= 0; --i) {
        int p = Digito(campo[i]) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

} // namespace

QString RemoveAcentosImpressao(const QString& texto) {
    QString out = texto;
    for (QChar& c : out) c = QChar(Impressao(c.unicode()));
    return out;
}

int DigitoModulo10ou11(const QString& numero, int modulo) {
    if (modulo != 10 && modulo != 11) return 0;
    int soma = 0, peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        QChar c = numero[i];
        // Skipped before the weight moves on, so punctuation does not shift the weights: "12-3"
        // with modulo 11 sums 3 * 2 + 2 * 3 + 1 * 4 = 16, remainder 5, digit 6, the same as "123".
        if (c < u'0' || c > u'9') continue;
        int d = c.unicode() - u'0';
        if (modulo == 10) {
            int p = d * peso;
            soma += p / 10 + p % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += d * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    int r = soma < 1 ? 0 : soma % modulo;
    if (modulo == 10) return r == 0 ? 0 : 10 - r;
    return r <= 1 ? 0 : 11 - r;
}

// For "261533" with the default weights the sum is 6 + 9 + 20 + 5 + 36 + 14 = 90, the remainder 2
// and the digit 9. With resto the remainder itself is returned, which can be "10", two characters
// long.
QString DigitoModulo11(const QString& numero, int pesoMaximo, bool resto) {
    int soma = 0, peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += Digito(numero[i]) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    int r = soma % 11;
    if (resto) return QString::number(r);
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Padding to seven places lines the digits up with the weights: "1234" becomes "0001234", the sum
// is 5 + 8 + 9 + 8 = 30, the remainder 8 and the digit "3".
QString DigitoAgenciaConta(const QString& numero) {
    static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString n = ZerosEsquerda(numero, 7);
    int soma = 0;
    for (int i = 0; i < 7 && i < n.size(); ++i) soma += Digito(n[i]) * pesos[i];
    int r = soma % 11;
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

bool ValidaCodigoBarras(const QString& codigoBarras) {
    if (codigoBarras.size() != 44) return false;
    int soma = 0, peso = 2;
    for (qsizetype i = 43; i >= 0; --i) {
        // The check digit takes no part in its own sum, and skipping it does not use up a weight.
        if (i == 4) continue;
        soma += Digito(codigoBarras[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int r = soma % 11;
    // Remainders 0, 1 and 10 all give 1, so the computed digit lies between 1 and 9 and a barcode
    // with 0 in the fifth place is never valid.
    int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return dv == Digito(codigoBarras[4]);
}

bool ValidaLinhaDigitavel(const QString& linha) {
    if (linha.size() != 47) return false;
    // Run for its exception alone: the comparisons below stop at the first mismatch and never look
    // at the last 15 characters, so a non-digit could otherwise go unnoticed.
    for (QChar c : linha) Digito(c);
    return Modulo10(linha.mid(0, 9)) == Digito(linha[9]) && Modulo10(linha.mid(10, 10)) == Digito(linha[20]) &&
           Modulo10(linha.mid(21, 10)) == Digito(linha[31]);
}

namespace {
// Up to U+00FF this equals Latin-1, so "ã" is the single byte E3 and not its UTF-8 pair. Changing
// the conversion would change the digests and encodings of accented text.
QByteArray Bytes(const QString& texto) {
    QByteArray b;
    b.reserve(texto.size());
    for (QChar c : texto) b.append(static_cast<char>(c.unicode() & 0xFF));
    return b;
}
} // namespace

void HashSHA1(const QString& texto, TDigestSHA1& digest) {
    const QByteArray h = QCryptographicHash::hash(Bytes(texto), QCryptographicHash::Sha1);
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(h[static_cast<qsizetype>(i)]);
}

QString DigestHex(const TDigestSHA1& digest) {
    static const char hex[] = "0123456789abcdef";
    QString out;
    for (std::uint8_t b : digest) {
        out += QChar::fromLatin1(hex[b >> 4]);
        out += QChar::fromLatin1(hex[b & 0xF]);
    }
    return out;
}

// acc collects bits and bits counts those not yet written; older bits left in acc are masked off
// by 0x3F. "A" is 01000001: 010000 is 16 and gives "G", then the remaining 01 is filled to 010000
// and gives "G" again, so the result is "GG".
QString CodificaBase64Propria(const QString& texto) {
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString out;
    unsigned acc = 0;
    int bits = 0;
    for (char b : Bytes(texto)) {
        acc = (acc << 8) | static_cast<unsigned char>(b);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += QChar::fromLatin1(alfabeto[(acc >> bits) & 0x3F]);
        }
    }
    if (bits > 0) out += QChar::fromLatin1(alfabeto[(acc << (6 - bits)) & 0x3F]);
    return out;
}

} // namespace kaldo
