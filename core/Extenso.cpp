#include "core/Extenso.h"

#include "platform/sys/SysUtils.h"

#include <QStringList>
#include <cmath>

namespace kaldo {

namespace {

const char* const kUnidades[] = {"",      "um",     "dois",    "três",     "quatro",    "cinco",    "seis",
                                 "sete",  "oito",   "nove",    "dez",      "onze",      "doze",     "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",  "trezentos", "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
// Scale words of the groups above the units: singular, plural.
const char* const kEscalas[][2] = {{"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};

QString Grupo(int n) {   // 1 to 999
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[resto / 10]);
        if (resto % 10) partes << QString::fromUtf8(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

QString Junta(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + u' ' + b;
}

} // namespace

QString TExtenso::Numero(long long n) {
    if (n <= 0) return QStringLiteral("zero");
    int grupos[5] = {};
    for (int i = 0; i < 5 && n > 0; ++i, n /= 1000) grupos[i] = static_cast<int>(n % 1000);
    // The groups from the highest down, each with its scale word.
    QStringList textos;
    int ultimoValor = 0;
    for (int i = 4; i >= 0; --i) {
        const int g = grupos[i];
        if (g == 0) continue;
        QString t;
        if (i == 0) t = Grupo(g);
        else if (i == 1) t = g == 1 ? QStringLiteral("mil") : Grupo(g) + QStringLiteral(" mil");
        else t = Grupo(g) + u' ' + QString::fromUtf8(kEscalas[i - 1][g == 1 ? 0 : 1]);
        textos << t;
        ultimoValor = g;
    }
    QString out = textos.first();
    for (qsizetype i = 1; i < textos.size(); ++i) {
        const bool ultimo = i == textos.size() - 1;
        const bool comE = ultimo && (ultimoValor < 100 || ultimoValor % 100 == 0);
        out += (comE ? QStringLiteral(" e ") : QStringLiteral(" ")) + textos.at(i);
    }
    return out;
}

QString TExtenso::Text() const {
    const double v = std::fabs(value_);
    if (!std::isfinite(v) || v >= 1e15)
        throw vcl::EConvertError(QStringLiteral("Valor grande demais para escrever por extenso"));
    // The whole part apart from the cents, so large amounts keep every unit.
    long long inteiro = static_cast<long long>(std::floor(v));
    int centavos = static_cast<int>(std::lround((v - static_cast<double>(inteiro)) * 100.0));
    if (centavos == 100) {
        ++inteiro;
        centavos = 0;
    }
    QString out;
    if (inteiro > 0) {
        out = Numero(inteiro);
        const QString moeda = (inteiro == 1 ? MoedaSingular : MoedaPlural).trimmed();
        // Whole millions: "um milhão de reais".
        if (inteiro % 1000000 == 0 && !moeda.isEmpty()) out += QStringLiteral(" de");
        out = Junta(out, moeda);
    }
    if (centavos > 0) {
        const QString c = Junta(Numero(centavos), (centavos == 1 ? CentavoSingular : CentavoPlural).trimmed());
        out = out.isEmpty() ? c : out + QStringLiteral(" e ") + c;
    }
    if (out.isEmpty()) out = Junta(QStringLiteral("zero"), MoedaPlural.trimmed());
    return out;
}

} // namespace kaldo
