/*
 * Text codes go through the same gate: length first, then digits, then the check digits, so the
 * later steps can index characters freely. DecompoeArrecadacao follows that path for a collection
 * barcode, takes the modulus from ModuloArrecadacao and fills the record with blocks, value and
 * due date. The modulus also has to be handed to VerificaBlocoArrecadacao, because a single block
 * is checked without knowing the others. No state is kept between calls.
 */
#include "payables/banks/U_CodigoBarraFEBRABAN.h"

#include "core/Rotinas.h"

#include <QDate>

namespace kaldo::codbar {

namespace {

// An empty text passes, so callers test the length first.
bool SoDigitos(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int Digito(QChar c) { return c.unicode() - u'0'; }

// Characters `de` (from 1) to `ate` of the text, never past its end.
QString Trecho(const QString& s, int de, int ate) { return s.mid(de - 1, ate - de + 1); }

} // namespace

TResultado VerificaCodigoBarrasBoleto(const QString& codigo) {
    if (codigo.size() != 44) return TResultado::Tamanho;
    if (!SoDigitos(codigo)) return TResultado::Incorreto;
    return ValidaCodigoBarras(codigo) ? TResultado::Ok : TResultado::Incorreto;
}

TResultado VerificaLinhaDigitavelBoleto(const QString& linha) {
    if (linha.size() != 47) return TResultado::Tamanho;
    if (!SoDigitos(linha)) return TResultado::Incorreto;
    return ValidaLinhaDigitavel(linha) ? TResultado::Ok : TResultado::Incorreto;
}

QString LinhaDigitavelParaCodigoBarras(const QString& linha) {
    // The check digits at 10, 21 and 32 are left out: 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44
    // characters.
    return Trecho(linha, 1, 3) + Trecho(linha, 4, 4) + Trecho(linha, 33, 33) + Trecho(linha, 34, 47) + Trecho(linha, 5, 9) +
           Trecho(linha, 11, 20) + Trecho(linha, 22, 31);
}

int ModuloArrecadacao(const QString& codigo) {
    const QChar c = codigo.size() >= 3 ? codigo[2] : QChar();
    return c == u'6' || c == u'7' ? 10 : 11;
}

vcl::TDateTime VencimentoArrecadacao(const QString& codigo, vcl::TDateTime emissao) {
    if (codigo.size() != 44) return 0;
    // The date is eight digits, year first: 20240315 is 15 March 2024.
    const int inicio = codigo[1] == u'6' ? 24 : 20;
    const QString data = Trecho(codigo, inicio, inicio + 7);
    if (data.size() != 8 || !SoDigitos(data)) return 0;
    const QDate d(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    if (!d.isValid()) return 0;
    const vcl::TDateTime v = vcl::QDateToDateTime(d);
    // DateOf drops the time, so a bill due on the day of issue keeps its date.
    if (emissao != 0 && v < vcl::DateOf(emissao)) return 0;
    return v;
}

TResultado DecompoeArrecadacao(const QString& codigo, vcl::TDateTime emissao, TCodBarFEBRABAN& registro) {
    registro = TCodBarFEBRABAN{};
    if (codigo.size() != 44) return TResultado::Tamanho;
    if (!SoDigitos(codigo)) return TResultado::Incorreto;
    const int modulo = ModuloArrecadacao(codigo);
    // The fourth character is the check digit, so it is left out of its own sum.
    if (DigitoModulo10ou11(Trecho(codigo, 1, 3) + Trecho(codigo, 5, 44), modulo) != Digito(codigo[3])) return TResultado::Incorreto;
    registro.codigoBarra = codigo;
    QString* blocos[] = {&registro.linhaDigitavelBloco1, &registro.linhaDigitavelBloco2, &registro.linhaDigitavelBloco3,
                         &registro.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) {
        const QString b = codigo.mid(i * 11, 11);
        *blocos[i] = b + QString::number(DigitoModulo10ou11(b, modulo));
    }
    // Eleven digits in cents: 00000012345 gives 123.45.
    registro.Valor = Trecho(codigo, 5, 15).toDouble() / 100;
    registro.DataVencimento = VencimentoArrecadacao(codigo, emissao);
    return TResultado::Ok;
}

TResultado VerificaBlocoArrecadacao(const QString& bloco, int modulo) {
    if (bloco.size() != 12) return TResultado::Tamanho;
    if (!SoDigitos(bloco)) return TResultado::Incorreto;
    return DigitoModulo10ou11(bloco.left(11), modulo) == Digito(bloco[11]) ? TResultado::Ok : TResultado::Incorreto;
}

QString BlocosParaCodigoBarras(const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
    if (b1.size() + b2.size() + b3.size() + b4.size() != 48) return QString();
    return b1.left(11) + b2.left(11) + b3.left(11) + b4.left(11);
}

} // namespace kaldo::codbar
