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

const char* const kPadroes2de5[10] = {"00110", "10001", "01001", "11000", "00101",
                                      "10100", "01100", "00011", "10010", "01010"};

} // namespace

int DigitoDecimal(QChar c) {
    const char16_t u = c.unicode();
    if (u < '0' || u > '9')
        throw vcl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return u - '0';
}

QString FatorVencimento(vcl::TDateTime Data) {
    if (Data == 0)
        return QStringLiteral("0");
    const long long dias = static_cast<long long>(std::trunc(Data)) - kBaseFator;
    // After factor 9999 (2025-02-21) the published rule restarts at 1000.
    if (dias >= 10000)
        return QString::number((dias - 10000) % 9000 + 1000);
    return QString::number(dias);
}

QString DigitoModulo10(const QString& Texto) {
    int soma = 0;
    int peso = 2;
    for (auto i = Texto.size(); i-- > 0;) {
        const int p = DigitoDecimal(Texto[i]) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int d = 10 - soma % 10;
    return QString::number(d == 10 ? 0 : d);
}

namespace {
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

QString RemoverZerosEsquerda(const QString& Texto) {
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const char16_t u = Texto[i].unicode();
        if (u == '-' || (u >= '1' && u <= '9'))
            return Texto.mid(i);
    }
    return QString();
}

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
        const qsizetype j = k++ - inicio;
        resultado += (j >= 0 && j < valor.size()) ? valor[j] : branco;
    }
    return resultado;
}

// ---- barcode ----

QString TgbCobCodBar::LinhaDigitavel() const {
    const QString& c = FCodigo;
    QString campo1 = c.mid(0, 4) + c.mid(19, 5);
    campo1 += DigitoModulo10(campo1);
    QString campo2 = c.mid(24, 10);
    campo2 += DigitoModulo10(campo2);
    QString campo3 = c.mid(34, 10);
    campo3 += DigitoModulo10(campo3);
    return LinhaCampo(campo1, 5) + u' ' + LinhaCampo(campo2, 5) + u' ' + LinhaCampo(campo3, 5) + u' ' +
           c.mid(4, 1) + u' ' + c.mid(5, 14);
}

QString TgbCobCodBar::CodificarBarras() const {
    QString digitos = FCodigo;
    for (QChar ch : digitos)
        if (ch.unicode() < '0' || ch.unicode() > '9')
            return QStringLiteral("Erro");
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
    const QString fator = AjustarCampo(FatorVencimento(vencimento), 4, false, u'0');

    const long long centavos = ValorDocumento().Cents();
    if (centavos < 0 || centavos > 9999999999LL)
        throw vcl::Exception(
            QStringLiteral("Valor do documento fora do limite do código de barras do banco %1 "
                           "(de 0,00 a 99.999.999,99)")
                .arg(banco));
    const QString valor = QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'));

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
    bool digitos = campoLivre.size() == 25;
    for (QChar ch : campoLivre)
        digitos = digitos && ch.unicode() >= '0' && ch.unicode() <= '9';
    if (!digitos)
        throw vcl::Exception(
            QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: \"%2\"")
                .arg(banco, campoLivre));

    const QString codigo43 = banco + u'9' + fator + valor + campoLivre;
    SetChaveASBACE(banco == QLatin1String("021") ? campoLivre : QString());
    QString dv = DigitoModulo11(codigo43, 9, false);
    if (dv == QLatin1String("0"))
        dv = QStringLiteral("1");

    auto barras = std::make_unique<TgbCobCodBar>();
    barras->SetCodigo(codigo43.left(4) + dv + codigo43.mid(4));
    return barras;
}

} // namespace kaldo
