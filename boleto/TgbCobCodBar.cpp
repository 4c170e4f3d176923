/*
 * Builds the 44-digit barcode of a title, derives from it the line people type and the bar image,
 * and supplies the check-digit and text routines this work relies on. CodigoBarra checks the due
 * date and the amount, asks the bank's rule set for the 25-digit free field, fills a fixed buffer
 * and computes the check digit last, since that digit covers the other 43. The finished code goes
 * into a TgbCobCodBar, whose methods read it without changing it. Bad input to the digit routines
 * and to CodigoBarra ends in an exception, while CodificarBarras answers with the text "Erro",
 * which Imagem draws in place of bars.
 */
#include "boleto/TgbCobCodBar.h"

#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace kaldo {

namespace {

// 1997-10-07, the base of the due-date factor, as a day count from 1899-12-30.
constexpr long long kBaseFator = 35710;

QString LinhaCampo(const QString& digitos, int primeiros) {
    return digitos.left(primeiros) + u'.' + digitos.mid(primeiros);
}

// Indexed by digit: 0 is a narrow element and 1 a wide one. Each pattern has exactly two wide
// elements, so every digit takes the same width.
const char* const kPadroes2de5[10] = {"00110", "10001", "01001", "11000", "00101",
                                      "10100", "01100", "00011", "10010", "01010"};

} // namespace

// Accepts ASCII digits only; other Unicode digits throw too, so callers can do arithmetic on the
// result unchecked.
int DigitoDecimal(QChar c) {
    const char16_t u = c.unicode();
    if (u < '0' || u > '9')
        throw vcl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return u - '0';
}

// No due date gives "0", which CodigoBarra pads to "0000". A date before the base would give a
// negative number, so CodigoBarra refuses it beforehand. The time of day is dropped.
QString FatorVencimento(vcl::TDateTime Data) {
    if (Data == 0)
        return QStringLiteral("0");
    const long long dias = static_cast<long long>(std::trunc(Data)) - kBaseFator;
    // After factor 9999 (2025-02-21) the published rule restarts at 1000.
    if (dias >= 10000)
        return QString::number((dias - 10000) % 9000 + 1000);
    return QString::number(dias);
}

// Weights alternate 2 and 1 from the right, and the two digits of each product are added. For
// "27": 7*2=14 gives 5, 2*1 gives 2, the sum is 7 and the digit 3.
QString DigitoModulo10(const QString& Texto) {
    int soma = 0;
    int peso = 2;
    for (auto i = Texto.size(); i-- > 0;) {
        const int p = DigitoDecimal(Texto[i]) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    // A sum ending in 0 gives 10 here, which must become 0 to stay a single digit.
    const int d = 10 - soma % 10;
    return QString::number(d == 10 ? 0 : d);
}

namespace {
// Weights run from 2 up to Base, from the right, then start again at 2. "123" with Base 9 gives
// 3*2+2*3+1*4=16, remainder 5.
int RestoModulo11(const QString& Texto, int Base) {
    int soma = 0;
    int peso = 2;
    for (auto i = Texto.size(); i-- > 0;) {
        soma += DigitoDecimal(Texto[i]) * peso;
        peso = peso >= Base ? 2 : peso + 1;
    }
    return soma % 11;
}
} // namespace

// With SomenteResto the raw remainder comes back and can be two characters long ("10"). Otherwise
// the result is one digit: remainder 5 gives "6", 0 gives "1" and 1 gives "0". The barcode's own
// digit differs, as it prints 1 for both 0 and 1.
QString DigitoModulo11Variante(const QString& Texto, int Base, bool SomenteResto) {
    const int r = RestoModulo11(Texto, Base);
    if (SomenteResto)
        return QString::number(r);
    if (r == 0)
        return QStringLiteral("1");
    if (r == 1)
        return QStringLiteral("0");
    return QString::number(11 - r);
}

// Returns the remainder itself, not its complement to ten. The first character adds nothing to the
// sum but must still be a digit. "1234" gives 2*1+3*9+4*7=57, so "7".
QString RestoModulo10Pesos(const QString& Texto) {
    // Weights 0, then 1 9 7 3 repeated (the 21 positions the bank uses;
    // longer texts go on with the same cycle).
    static const int ciclo[4] = {1, 9, 7, 3};
    int soma = 0;
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const int peso = i == 0 ? 0 : ciclo[(i - 1) % 4];
        soma += DigitoDecimal(Texto[i]) * peso;
    }
    return QString::number(soma % 10);
}

// Cuts everything before the first minus sign or non-zero digit, letters and blanks included:
// "00-12" becomes "-12". A text of zeros alone gives an empty string, not "0".
QString RemoverZerosEsquerda(const QString& Texto) {
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const char16_t u = Texto[i].unicode();
        if (u == '-' || (u >= '1' && u <= '9'))
            return Texto.mid(i);
    }
    return QString();
}

// For example, "!000-0;1;_" with "123" gives "_12-3"; without the "!" it gives "123-_". The middle
// section is not used.
QString AplicarMascara(const QString& Mascara, const QString& Valor) {
    // Classic edit mask: "mask;saveLiterals;blank". "!" aligns the value to
    // the right, so missing leading digits show as the blank character.
    const QStringList secoes = Mascara.split(u';');
    const QString mascara = secoes.value(0);
    const QChar branco = secoes.size() > 2 && !secoes[2].isEmpty() ? secoes[2][0] : QChar(u'_');
    bool direita = false;
    struct Posicao {
        bool entrada;
        QChar literal;
    };
    std::vector<Posicao> posicoes;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        switch (c.unicode()) {
        case '!': direita = true; break;
        case '>': case '<': break;
        // A backslash makes the next mask character a literal, even one that would otherwise be an
        // input place.
        case '\\':
            if (i + 1 < mascara.size())
                posicoes.push_back({false, mascara[++i]});
            break;
        case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
            posicoes.push_back({true, QChar()});
            break;
        default: posicoes.push_back({false, c}); break;
        }
    }
    qsizetype entradas = 0;
    for (const Posicao& p : posicoes)
        entradas += p.entrada ? 1 : 0;
    // A value longer than the input places loses its left end when aligned right, and its right
    // end otherwise.
    QString valor = Valor;
    if (valor.size() > entradas)
        valor = direita ? valor.right(entradas) : valor.left(entradas);
    const qsizetype inicio = direita ? entradas - valor.size() : 0;
    QString resultado;
    qsizetype k = 0;
    for (const Posicao& p : posicoes) {
        if (!p.entrada) {
            resultado += p.literal;
            continue;
        }
        // k counts input places only, so literals use up no character of the value; a negative j
        // is a place left of a right-aligned value.
        const qsizetype j = k++ - inicio;
        resultado += (j >= 0 && j < valor.size()) ? valor[j] : branco;
    }
    return resultado;
}

// ---- barcode ----

namespace {
// The modulo-10 digit of digits already checked, weights 2 and 1 from the right.
char16_t Modulo10(const char16_t* d, int n) {
    int soma = 0;
    int peso = 2;
    for (int i = n; i-- > 0;) {
        const int p = (d[i] - u'0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = 10 - soma % 10;
    return static_cast<char16_t>(u'0' + (r == 10 ? 0 : r));
}

bool SoDigitos(const QString& c) {
    for (QChar ch : c)
        if (ch.unicode() < u'0' || ch.unicode() > u'9') return false;
    return true;
}
} // namespace

QString TgbCobCodBar::LinhaDigitavel() const {
    const QString& c = FCodigo;
    if (c.size() == 44 && SoDigitos(c)) {
        // The usual case in one buffer: "BBBMF.FFFFD FFFFF.FFFFFD FFFFF.FFFFFD D FFFFVVVVVVVVVV".
        const char16_t* d = reinterpret_cast<const char16_t*>(c.constData());
        // The buffer starts uninitialized, so the pieces below must fill exactly 54 places: 11 for
        // the first field, 13 for each of the next two with their leading blank, 3 for the check
        // digit between blanks and 14 for factor and amount.
        QString linha(54, Qt::Uninitialized);
        char16_t* o = reinterpret_cast<char16_t*>(linha.data());
        char16_t campo[11];
        std::copy(d, d + 4, campo);
        std::copy(d + 19, d + 24, campo + 4);
        campo[9] = Modulo10(campo, 9);
        o = std::copy(campo, campo + 5, o);
        *o++ = u'.';
        o = std::copy(campo + 5, campo + 10, o);
        for (int inicio : {24, 34}) {
            std::copy(d + inicio, d + inicio + 10, campo);
            campo[10] = Modulo10(campo, 10);
            *o++ = u' ';
            o = std::copy(campo, campo + 5, o);
            *o++ = u'.';
            o = std::copy(campo + 5, campo + 11, o);
        }
        *o++ = u' ';
        *o++ = d[4];
        *o++ = u' ';
        std::copy(d + 5, d + 19, o);
        return linha;
    }
    // Codes of another length or with non-digits come here. mid() tolerates short texts, and a
    // non-digit inside one of the three fields throws from DigitoModulo10.
    QString campo1 = c.mid(0, 4) + c.mid(19, 5);
    campo1 += DigitoModulo10(campo1);
    QString campo2 = c.mid(24, 10);
    campo2 += DigitoModulo10(campo2);
    QString campo3 = c.mid(34, 10);
    campo3 += DigitoModulo10(campo3);
    return LinhaCampo(campo1, 5) + u' ' + LinhaCampo(campo2, 5) + u' ' + LinhaCampo(campo3, 5) + u' ' +
           c.mid(4, 1) + u' ' + c.mid(5, 14);
}

// Digits are taken in pairs, the first drawn in the bars and the second in the spaces between
// them: "12" interleaves 10001 and 01001 into "1001000011". The check comes first because each
// character indexes the pattern table.
QString TgbCobCodBar::CodificarBarras() const {
    QString digitos = FCodigo;
    for (QChar ch : digitos)
        if (ch.unicode() < '0' || ch.unicode() > '9')
            return QStringLiteral("Erro");
    // Pairs need an even count, so an odd code gets a leading zero.
    if (digitos.size() % 2 != 0)
        digitos.prepend(u'0');
    QString elementos;
    elementos.reserve(digitos.size() * 5 + 7);
    elementos += QLatin1String("0000");
    for (qsizetype i = 0; i < digitos.size(); i += 2) {
        const char* barras = kPadroes2de5[digitos[i].unicode() - '0'];
        const char* espacos = kPadroes2de5[digitos[i + 1].unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            elementos += QLatin1Char(barras[k]);
            elementos += QLatin1Char(espacos[k]);
        }
    }
    elementos += QLatin1String("100");
    return elementos;
}

// A narrow element is 1 pixel wide and a wide one 3. A 44-digit code takes 4 for the start, 44*9
// for the digits and 5 for the stop, 405 pixels in all.
QImage TgbCobCodBar::Imagem() const {
    const QString elementos = CodificarBarras();
    int largura = 0;
    for (QChar e : elementos)
        largura += e == u'0' ? 1 : 3;
    const int altura = 50;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    if (elementos == QLatin1String("Erro")) {
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(0, 0, largura, altura), Qt::AlignLeft | Qt::AlignTop, elementos);
        return imagem;
    }
    int x = 0;
    // Even positions are bars and odd ones spaces. The start has 4 elements and each pair 10, so
    // the stop pattern also begins on a bar.
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        const int w = elementos[i] == u'0' ? 1 : 3;
        pintor.fillRect(x, 0, w, altura, i % 2 == 0 ? Qt::black : Qt::white);
        x += w;
    }
    return imagem;
}

std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra() {
    const TgbClasseBanco classe = ClasseDoBanco(Cedente().ContaBancaria().Banco().Codigo());
    const QString& banco = classe.Codigo;

    const TDateTime vencimento = DataVencimento();
    if (vencimento != 0 && std::trunc(vencimento) < kBaseFator)
        throw vcl::Exception(
            QStringLiteral("Vencimento anterior a 07/10/1997 não cabe no código de barras do banco %1")
                .arg(banco));
    // Ten places hold the amount in cents, hence the upper limit of 9999999999.
    const long long centavos = ValorDocumento().Cents();
    if (centavos < 0 || centavos > 9999999999LL)
        throw vcl::Exception(
            QStringLiteral("Valor do documento fora do limite do código de barras do banco %1 "
                           "(de 0,00 a 99.999.999,99)")
                .arg(banco));

    if (!classe.Fabrica)
        throw vcl::Exception(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(banco));
    QString campoLivre;
    {
        const std::unique_ptr<TgbRegraBanco> regra = classe.Fabrica();
        if (!regra->Publica(TgbOperacao::GetCampoLivreCodigoBarra))
            throw vcl::Exception(
                QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível")
                    .arg(banco));
        campoLivre = regra->GetCampoLivreCodigoBarra(*this);
    }
    // Exactly 25 digits are required because the copy below takes 25 characters without looking at
    // the length, and the check-digit sum subtracts '0' from each.
    bool digitos = campoLivre.size() == 25;
    for (QChar ch : campoLivre)
        digitos = digitos && ch.unicode() >= '0' && ch.unicode() <= '9';
    if (!digitos)
        throw vcl::Exception(
            QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: \"%2\"")
                .arg(banco, campoLivre));

    // Bank, currency 9, check digit, factor (4), amount (10) and free field,
    // written straight into the 44 places.
    QString codigo(44, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(codigo.data());
    const QString fator = FatorVencimento(vencimento);   // 0 to 9999
    for (int i = 0; i < 3; ++i) o[i] = i < banco.size() ? banco[i].unicode() : u'0';
    o[3] = u'9';
    // Aligns the factor right in four places, with zeros before it: "42" becomes "0042".
    for (int i = 0; i < 4; ++i) {
        const qsizetype k = fator.size() - 4 + i;
        o[5 + i] = k >= 0 ? fator[k].unicode() : u'0';
    }
    // Written from the last digit backwards, places 18 down to 9, so 12345 cents reads
    // "0000012345".
    long long v = centavos;
    for (int i = 0; i < 10; ++i) {
        o[18 - i] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    }
    std::copy(reinterpret_cast<const char16_t*>(campoLivre.constData()),
              reinterpret_cast<const char16_t*>(campoLivre.constData()) + 25, o + 19);
    // Changes the title as a side effect: bank 021 keeps its free field there, and any other bank
    // clears the value.
    SetChaveASBACE(banco == QLatin1String("021") ? campoLivre : QString());
    // Modulo 11, weights 2 to 9 from the right over the other 43 digits;
    // remainders 0 and 1 (digit 0) print as 1.
    int soma = 0;
    int peso = 2;
    for (int i = 43; i >= 0; --i) {
        // Place 4 is still unwritten here. Skipping it before the weight moves on makes places 5
        // and 3 take consecutive weights.
        if (i == 4) continue;
        soma += (o[i] - u'0') * peso;
        peso = peso >= 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    o[4] = r <= 1 ? u'1' : static_cast<char16_t>(u'0' + (11 - r));

    auto barras = std::make_unique<TgbCobCodBar>();
    barras->SetCodigo(codigo);
    return barras;
}

} // namespace kaldo
