/*
 * Formats, cleans and checks texts that identify documents, and rounds amounts, without a
 * database. The two mask routines share Digitos, which turns the input into a zero-padded number
 * before the mask is cut from it. ValidaChaveAcesso works in stages, each relying on the one
 * before: length, check digit, then comparison with the typed invoice data.
 */
#include "core/U_KALDO_Formatos.h"

#include "core/Rotinas.h"
#include "platform/sys/Formats.h"

#include <cmath>

namespace kaldo {

const std::array<QString, 12> MesesAno = {
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

namespace {

// The digits as a number with at least `minimo` digits (conversion error
// when there are none, as reading them as an integer does).
QString Digitos(const QString& texto, int minimo) {
    const QString d = SoNumeros(texto);
    // Going through a number drops leading zeros, which are then put back up to `minimo`: "1234"
    // with 14 becomes "00000000001234", masked by FormataCNPJ as "00.000.000/0012-34". Check
    // digits are not verified.
    const QString n = QString::number(vcl::StrToInt(d));
    return n.size() >= minimo ? n : QString(minimo - n.size(), u'0') + n;
}

} // namespace

void FormataCNPJ(QString& texto, QString& resultado) {
    const QString n = Digitos(texto, 14);
    resultado = n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    texto = resultado;
}

void FormataCPF(QString& texto, QString& resultado) {
    const QString n = Digitos(texto, 11);
    resultado = n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
    texto = resultado;
}

void ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpjCpf, QString& mensagens,
                       const QString& outroCnpjCpf, int numero, int serie, int modelo,
                       vcl::TDateTime dataEmissao) {
    const QString fim = QStringLiteral("\r\n");
    mensagens.clear();
    if (chave.size() != 44) {
        mensagens = QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + fim;
        return;
    }
    if (DigitoModulo11(chave.left(43), 9, false) != chave.mid(43, 1)) {
        mensagens = QStringLiteral("Chave de Acesso Inválida!") + fim;
        return;
    }
    // Without a typed document the key is accepted on its length and check digit alone.
    if (cnpjCpf.isEmpty()) return;

    // 1-based positions of the key.
    auto trecho = [&](int pos, int len) { return chave.mid(pos - 1, len); };
    QString linhas;
    if (vcl::StrToInt(trecho(1, 2)) != codigoUF) linhas += QStringLiteral("   Estado inválido") + fim;
    if (trecho(5, 2) != vcl::FormatDateTime(QStringLiteral("mm"), dataEmissao))
        linhas += QStringLiteral("   Mês Inválido") + fim;
    if (trecho(3, 2) != vcl::FormatDateTime(QStringLiteral("yy"), dataEmissao))
        linhas += QStringLiteral("   Ano Inválido") + fim;
    // A CPF fills the 14 positions with leading zeros, hence the padding of cnpjCpf; outroCnpjCpf
    // is compared as it was passed.
    const QString doc = trecho(7, 14);
    long long serieChave = 0;
    // Series 890 to 899 are exempt from the document comparison.
    const bool serieFisco = vcl::TryStrToInt(trecho(23, 3), serieChave) && serieChave >= 890 && serieChave <= 899;
    if (doc != ZerosEsquerda(cnpjCpf, 14) && !outroCnpjCpf.isEmpty() && doc != outroCnpjCpf && !serieFisco)
        linhas += QStringLiteral("   CNPJ/CPF inválido") + fim;
    if (vcl::StrToInt(trecho(21, 2)) != modelo) linhas += QStringLiteral("   Modelo inválido") + fim;
    if (vcl::StrToInt(trecho(23, 3)) != serie) linhas += QStringLiteral("   Série inválida") + fim;
    if (vcl::StrToInt(trecho(26, 9)) != numero) linhas += QStringLiteral("   Número inválido") + fim;
    if (!linhas.isEmpty())
        mensagens = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + fim + linhas +
                    QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

QString RetiraSeparadoresCMC7(const QString& texto) {
    QString out;
    for (QChar c : texto)
        if (!QStringLiteral("!:<>?Çç").contains(c)) out += c;
    return out;
}

QString NomeArquivoValido(const QString& texto) {
    QString out = texto;
    // One character for one, path separators included: "C:\a" becomes "C--a", so callers pass a
    // name and not a path.
    for (QChar& c : out)
        if (QStringLiteral("\"*/:<>?\\|").contains(c)) c = u'-';
    return out;
}

// at() throws std::out_of_range for a month outside 1 to 12; month 0 wraps to a huge index and is
// caught too.
QString NomeMes(int mes) { return MesesAno.at(static_cast<size_t>(mes - 1)); }

long long ArredondaInteiro(double valor) {
    // Held as ten-thousandths, as a currency amount is.
    const long long raw = std::llrint(valor * 10000.0);
    const long long inteiro = raw / 10000;
    // 2.5 is held as 25000, gives 2 with 5000 left over and becomes 3; -2.7 gives -2. As the
    // ten-thousandths are rounded first, 2.49996 also becomes 3.
    if (raw >= 0 && raw % 10000 >= 5000) return inteiro + 1;
    return inteiro;
}

} // namespace kaldo
