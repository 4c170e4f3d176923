/*
 * Writes and reads the fixed-width records of CNAB files. On the way out, a record object takes
 * fields strictly from left to right and hands over its text once it is full; the generator
 * strings together a header, a detail per title and a trailer. On the way in, a reader cuts fields
 * out of a line and converts them, and a table of positions and setter functions carries them into
 * a title. Faults of the layout code raise logic_error, while bad data raises exceptions with a
 * message for the user.
 */
#include "boleto/TgbCnab.h"

#include "boleto/TgbCobranca.h"
#include "boleto/TgbRegraBanco.h"

#include <QDate>

#include <cmath>
#include <stdexcept>

namespace kaldo {

// ---- writing ----

void TgbRegistroCnab::Colocar(int ini, int fim, const QString& campo) {
    // A field out of place is a fault of the layout code, never of the data.
    if (ini != FTexto.size() + 1 || fim < ini || campo.size() != fim - ini + 1 || fim > FTamanho)
        throw std::logic_error("CNAB field out of place at position " + std::to_string(ini));
    // Positions count from 1 and include both ends, so after a field 1 to 11 the next one must
    // begin at 12. Gaps, overlaps and wrong widths are thus caught at the field that causes them.
    FTexto += campo;
}

// The width asked for is fim - ini + 1, so N(27, 30) wants 4 characters. The four padding methods
// differ in the flag and fill character they pass; Colocar rejects a result of another length.
void TgbRegistroCnab::N(int ini, int fim, const QString& valor) {
    Colocar(ini, fim, AjustarCampo(valor, fim - ini + 1, false, u'0'));
}
void TgbRegistroCnab::A(int ini, int fim, const QString& valor) {
    Colocar(ini, fim, AjustarCampo(valor, fim - ini + 1, true, u' '));
}
void TgbRegistroCnab::A0(int ini, int fim, const QString& valor) {
    Colocar(ini, fim, AjustarCampo(valor, fim - ini + 1, true, u'0'));
}
void TgbRegistroCnab::AR(int ini, int fim, const QString& valor) {
    Colocar(ini, fim, AjustarCampo(valor, fim - ini + 1, false, u' '));
}
// No padding takes place here: the literal must fill its range exactly, or Colocar throws.
void TgbRegistroCnab::Fixo(int ini, int fim, const QString& literal) { Colocar(ini, fim, literal); }

// The format must match the range in length, as "DDMMAA" does for the six positions 95 to 100.
void TgbRegistroCnab::Data(int ini, int fim, vcl::TDateTime data, const char* formato) {
    Colocar(ini, fim, FormatarDataCnab(data, formato));
}

namespace {
// "99.999.999.999,99" for a field of `digitos` digits.
QString MaximoCentavos(int digitos) {
    // For 13 digits this starts from eleven nines and puts dots at 8, 5 and 2. Working from the
    // right keeps the remaining indexes valid, and i > 0 prevents a leading dot.
    QString inteiro(digitos - 2, u'9');
    for (auto i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    return inteiro + QStringLiteral(",99");
}
} // namespace

void TgbRegistroCnab::Centavos(int ini, int fim, const Currency& valor, const char* NomeCampo) {
    const int digitos = fim - ini + 1;
    long long maximo = 1;
    // Builds 10 to the power of digitos, giving a largest value of 9999999999999 cents for 13
    // digits. The bound stops the growth at 10^17, so the product cannot overflow.
    for (int i = 0; i < digitos && maximo <= 999999999999999999LL / 10; ++i)
        maximo *= 10;
    const long long centavos = valor.Cents();
    // The field has no room for a sign, so negative amounts are refused as well as those too
    // large. The check must precede N, which knows nothing of amounts and could not name the field
    // in its message.
    if (centavos < 0 || centavos > maximo - 1) {
        QString mensagem = QStringLiteral("Valor fora do limite do arquivo remessa no campo %1 (de 0,00 a %2)")
                               .arg(QString::fromLatin1(NomeCampo), MaximoCentavos(digitos));
        // The title is optional: records that belong to no title, such as header and trailer, are
        // built without one.
        if (FTitulo)
            mensagem += QStringLiteral(" - Nosso número: %1 / Seu número: %2")
                            .arg(FTitulo->NossoNumero(), FTitulo->SeuNumero());
        throw vcl::Exception(mensagem);
    }
    // The amount goes out as whole cents without a separator: 1.234,56 becomes 123456, then filled
    // with zeros to the field width.
    N(ini, fim, QString::number(centavos));
}

// Colocar prevents misplaced fields but cannot see that the last ones were left out; this length
// check does. A record can therefore be fetched only after its final position is written.
QString TgbRegistroCnab::Texto() const {
    if (FTexto.size() != FTamanho)
        throw std::logic_error("CNAB record of " + std::to_string(FTexto.size()) + " characters");
    return FTexto;
}

// A TDateTime counts days from 30 December 1899, with the time of day as its fraction. The time
// format uses the fraction alone and the date formats the whole part alone.
QString FormatarDataCnab(vcl::TDateTime data, const char* formato) {
    const std::string f(formato);
    if (f == "HHMMSS") {
        const double fracao = std::fabs(data - std::trunc(data));
        // Rounding to milliseconds first keeps a fraction stored slightly too small from losing a
        // second. For example, 0.5 gives 43200000 ms, 43200 s and "120000".
        long long ms = std::llround(fracao * 86400000.0);
        // A fraction just below 1 can round up to a full day, which would print as 240000; it is
        // held at 235959.
        if (ms >= 86400000)
            ms = 86399999;
        const long long s = ms / 1000;
        return QStringLiteral("%1%2%3")
            .arg(s / 3600, 2, 10, QLatin1Char('0'))
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    }
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(data)));
    if (f == "DDMMAA")
        return d.toString(QStringLiteral("ddMMyy"));
    if (f == "DDMMAAAA")
        return d.toString(QStringLiteral("ddMMyyyy"));
    throw std::logic_error("CNAB date format " + f);
}

// The last line gets its line break too, and an empty list gives an empty text.
QString TextoInstrucoes(const QStringList& linhas) {
    QString texto;
    for (const QString& l : linhas)
        texto += l + QStringLiteral("\r\n");
    return texto;
}

// The result is the number of full 24-hour spans, not of calendar days: 23:00 to 01:00 the next
// day counts 0. The order of the arguments does not matter.
int DiasEntre(vcl::TDateTime de, vcl::TDateTime ate) {
    // Half a millisecond of slack, as Delphi's DaysBetween.
    return static_cast<int>(std::trunc(std::fabs(ate - de) + 0.5 / 86400000.0));
}

// As it is marked noreturn, a function with a return value can end its default branch with this
// call.
[[noreturn]] void OcorrenciaInvalida(const TgbTitulo& t) {
    throw vcl::Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                             .arg(t.NossoNumero(), t.SeuNumero()));
}

// ---- reading ----

QString TgbLeitorCnab::Campo(int ini, int fim, const char* NomeCampo) const {
    // Length is checked per field, not for the whole line, so a short line is still readable up to
    // its end. FLinha counts from 0 and the message from 1. Without a field name the message gives
    // just the positions.
    if (fim > FTexto.size()) {
        const QString falta = NomeCampo ? QStringLiteral("falta o campo %1 (posições %2 a %3)")
                                              .arg(QString::fromLatin1(NomeCampo))
                                              .arg(ini)
                                              .arg(fim)
                                        : QStringLiteral("faltam as posições %1 a %2").arg(ini).arg(fim);
        throw vcl::EConvertError(QStringLiteral("Arquivo retorno inválido: linha %1 tem %2 caracteres, o registro tem %3; %4")
                                     .arg(FLinha + 1)
                                     .arg(FTexto.size())
                                     .arg(FTamanho)
                                     .arg(falta));
    }
    return FTexto.mid(ini - 1, fim - ini + 1);
}

// This throws on every call, and the conversions below rely on that: the code after a call to it
// assumes a valid value.
void TgbLeitorCnab::Recusar(const char* NomeCampo, const QString& valor, const char* oQue) const {
    throw vcl::EConvertError(
        QStringLiteral("Arquivo retorno inválido: linha %1, campo %2: \"%3\" não é %4")
            .arg(FLinha + 1)
            .arg(QString::fromLatin1(NomeCampo), valor, QString::fromUtf8(oQue)));
}

namespace {
// Stricter than Qt's number conversion, which also takes signs and surrounding blanks. Digits of
// other scripts are refused, and so is an empty field.
bool SoDigitos(const QString& s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}
} // namespace

Currency TgbLeitorCnab::Centavos(int ini, int fim, const char* NomeCampo, bool Aparar) const {
    const QString bruto = Campo(ini, fim, NomeCampo);
    const QString s = Aparar ? gb::Trim(bruto) : bruto;
    // Fifteen digits fit easily into a long long, so the conversion below needs no overflow check.
    // "0000000012345" reads as 12345 cents, that is 123,45. A refusal quotes the field as it stood
    // before trimming.
    if (!SoDigitos(s) || s.size() > 15)
        Recusar(NomeCampo, bruto, "um valor válido");
    return Currency::FromCents(s.toLongLong());
}

int TgbLeitorCnab::Inteiro(int ini, int fim, const char* NomeCampo, bool Aparar) const {
    const QString bruto = Campo(ini, fim, NomeCampo);
    const QString s = Aparar ? gb::Trim(bruto) : bruto;
    bool ok = SoDigitos(s);
    // The conversion clears ok when the digits exceed a long long; the next check covers values
    // that fit there but not in an int.
    const long long v = ok ? s.toLongLong(&ok) : 0;
    if (!ok || v > 2147483647LL)
        Recusar(NomeCampo, bruto, "um número válido");
    return static_cast<int>(v);
}

namespace {
// The inverse of the day count in FormatarDataCnab; both must use the same starting day.
vcl::TDateTime DiasDe(const QDate& d) { return static_cast<vcl::TDateTime>(QDate(1899, 12, 30).daysTo(d)); }
} // namespace

vcl::TDateTime TgbLeitorCnab::DataDDMMAA(int ini, int fim, const char* NomeCampo) const {
    const QString s = Campo(ini, fim, NomeCampo);
    // Six zeros mean that no date was given and yield 0, the value the writing side also treats as
    // no date. A blank field is refused, since blanks are not digits.
    if (s == QLatin1String("000000"))
        return 0;
    if (s.size() != 6 || !SoDigitos(s))
        Recusar(NomeCampo, s, "uma data válida");
    const int aa = s.mid(4, 2).toInt();
    // Two-digit years turn at 70: 69 becomes 2069 and 70 becomes 1970.
    const QDate d(aa > 69 ? 1900 + aa : 2000 + aa, s.mid(2, 2).toInt(), s.left(2).toInt());
    if (!d.isValid())
        Recusar(NomeCampo, s, "uma data válida");
    return DiasDe(d);
}

vcl::TDateTime TgbLeitorCnab::DataDDMMAAAA(int ini, int fim, const char* NomeCampo) const {
    const QString s = Campo(ini, fim, NomeCampo);
    // Zeros again stand for no date. The year has four digits here, so no century has to be
    // chosen.
    if (s == QLatin1String("00000000"))
        return 0;
    if (s.size() != 8 || !SoDigitos(s))
        Recusar(NomeCampo, s, "uma data válida");
    const QDate d(s.mid(4, 4).toInt(), s.mid(2, 2).toInt(), s.left(2).toInt());
    if (!d.isValid() || d.year() < 1)
        Recusar(NomeCampo, s, "uma data válida");
    return DiasDe(d);
}

// Inscription codes of the CNAB records, shared by every bank that writes or reads them.
QString CodigoInscricao400(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
    }
}

// The caller passes the two codes as its record spells them. An unknown code is not an error but
// becomes tiOutro.
TTipoInscricao InscricaoLida(const QString& codigo, const char* pf, const char* pj) {
    if (codigo == QLatin1String(pf))
        return tiPessoaFisica;
    if (codigo == QLatin1String(pj))
        return tiPessoaJuridica;
    return tiOutro;
}

// ---- CNAB 400 of banks 341 and 653 ----

namespace {

QString OcorrenciaRemessa400(const TgbTitulo& t) {
    switch (t.TipoOcorrencia()) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    // An occurrence without a code stops the whole file, as a title must not go out under some
    // other instruction.
    default: OcorrenciaInvalida(t);
    }
}

// Several kinds share one code and unlisted kinds fall to "99", so the original kind cannot always
// be recovered from the code.
QString EspecieRemessa400(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

// Unlike on the sending side, an unknown code is accepted here and becomes
// toRetornoOutrasOcorrencias, so one unfamiliar record does not stop the reading.
TTipoOcorrencia OcorrenciaRetorno400(int codigo) {
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16: case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34: case 45: return toRetornoDespesasProtesto;
    case 35: case 46: return toRetornoDespesasSustacaoProtesto;
    case 26: case 27: case 28: case 29: case 30: case 33: case 36: case 37: case 38: case 39: case 40:
    case 41: case 42: case 43: case 44: case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

// Where kinds share a code, the plain one is chosen: 1 gives edDuplicataMercantil, not the variant
// by indication. The default also takes in the -1 that stands for a blank field.
TEspecieDocumento EspecieRetorno400(int codigo) {
    switch (codigo) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

// The separating blanks stay even when a part is empty; the caller fits the result to its 40
// positions.
QString EnderecoSacado(const TgbPessoa& p) {
    const TgbEndereco& e = p.Endereco();
    return e.Rua() + u' ' + e.Numero() + u' ' + e.Complemento();
}

} // namespace

bool GerarRemessaCNAB400Padrao(const QString& Codigo, const QString& Nome, TgbCobranca& ACobranca,
                               QStringList& Remessa) {
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    // At least one title is required, since the header takes the beneficiary and account from the
    // first. An exception further on leaves the records made so far in Remessa.
    const TgbTitulo& primeiro = *titulos.GetItem(0);
    const TgbCedente& ced = primeiro.Cedente();
    {
        TgbRegistroCnab r(400);
        r.Fixo(1, 11, QStringLiteral("01REMESSA01"));
        r.A(12, 26, QStringLiteral("COBRANCA"));
        r.N(27, 30, ced.ContaBancaria().CodigoAgencia());
        r.Fixo(31, 32, QStringLiteral("00"));
        r.N(33, 37, ced.ContaBancaria().NumeroConta());
        r.A(38, 38, ced.ContaBancaria().DigitoConta());
        r.Brancos(39, 46);
        r.A(47, 76, ced.Nome());
        r.N(77, 79, ced.ContaBancaria().Banco().Codigo());
        r.A(80, 94, Nome);
        r.Data(95, 100, ACobranca.DataArquivo(), "DDMMAA");
        r.Brancos(101, 394);
        r.Fixo(395, 400, QStringLiteral("000001"));
        Remessa.append(r.Texto());
    }
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        const TgbCedente& c = t.Cedente();
        const TgbContaBancaria& conta = c.ContaBancaria();
        // Both codes pass through gb::N with width 3, so a difference in the way they are padded
        // does not count as another bank.
        if (gb::N(conta.Banco().Codigo(), 3) != gb::N(Codigo, 3))
            throw vcl::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(Codigo, Nome));
        const TgbPessoa& s = t.Sacado();
        // Handing over the title lets an amount error name it by its numbers.
        TgbRegistroCnab r(400, &t);
        r.Fixo(1, 1, QStringLiteral("1"));
        r.N(2, 3, CodigoInscricao400(c.TipoInscricao()));
        r.N(4, 17, c.NumeroCPFCGC());
        r.N(18, 21, conta.CodigoAgencia());
        r.Fixo(22, 23, QStringLiteral("00"));
        r.N(24, 28, conta.NumeroConta());
        r.A(29, 29, conta.DigitoConta());
        r.Brancos(30, 37);
        r.A(38, 62, t.SeuNumero());
        r.N(63, 70, t.NossoNumero());
        r.Zeros(71, 83);
        r.N(84, 86, t.Carteira());
        r.Brancos(87, 107);
        r.Fixo(108, 108, QStringLiteral("I"));
        r.Fixo(109, 110, OcorrenciaRemessa400(t));
        r.A(111, 120, t.NumeroDocumento());
        r.Data(121, 126, t.DataVencimento(), "DDMMAA");
        r.Centavos(127, 139, t.ValorDocumento(), "ValorDocumento");
        r.N(140, 142, conta.Banco().Codigo());
        r.Zeros(143, 147);
        r.Fixo(148, 149, EspecieRemessa400(t.EspecieDocumento()));
        r.Fixo(150, 150, t.AceiteDocumento() == adSim ? QStringLiteral("A") : QStringLiteral("N"));
        r.Data(151, 156, t.DataDocumento(), "DDMMAA");
        r.Brancos(157, 160);
        r.Centavos(161, 173, t.ValorMoraJuros(), "ValorMoraJuros");
        // A date of 0 means no discount. It needs its own branch because formatting it would print
        // day zero of the calendar, "301299".
        if (t.DataDesconto() != 0)
            r.Data(174, 179, t.DataDesconto(), "DDMMAA");
        else
            r.Fixo(174, 179, QStringLiteral("000000"));
        r.Centavos(180, 192, t.ValorDesconto(), "ValorDesconto");
        r.Centavos(193, 205, t.ValorIOF(), "ValorIOF");
        r.Centavos(206, 218, t.ValorAbatimento(), "ValorAbatimento");
        r.N(219, 220, CodigoInscricao400(s.TipoInscricao()));
        r.N(221, 234, s.NumeroCPFCGC());
        r.A(235, 264, s.Nome());
        r.Brancos(265, 274);
        r.A(275, 314, EnderecoSacado(s));
        r.A(315, 326, s.Endereco().Bairro());
        r.A0(327, 334, s.Endereco().CEP());
        r.A(335, 349, s.Endereco().Cidade());
        r.AR(350, 351, s.Endereco().Estado());
        r.Brancos(352, 394);
        // The header holds number 1, so the title at index 0 gets 2. With three titles the details
        // run from 2 to 4 and the trailer gets 3 + 2 = 5.
        r.N(395, 400, i + 2);
        Remessa.append(r.Texto());
    }
    TgbRegistroCnab r(400);
    r.Fixo(1, 1, QStringLiteral("9"));
    r.Brancos(2, 394);
    r.N(395, 400, titulos.Count() + 2);
    Remessa.append(r.Texto());
    return true;
}

bool LerRetornoCNAB400(const TgbLayoutRetorno400& Layout, const QString& Codigo, const QString& Nome,
                       TgbCobranca& ACobranca, QStringList& Retorno) {
    // The old titles go before any check, so a refused file leaves an empty list, and an error in
    // a later record leaves the titles read before it.
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty())
        throw vcl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    // Layouts that ask for this check also have the detected format recorded, even when the length
    // is wrong: laOutro is set before the exception.
    if (Layout.ConferirTamanho) {
        if (Retorno[0].size() != 400) {
            ACobranca.SetLayoutArquivo(laOutro);
            throw vcl::Exception(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes")
                                     .arg(Retorno[0].size()));
        }
        ACobranca.SetLayoutArquivo(laCNAB400);
    }
    const TgbLeitorCnab h(Retorno[0], 0, 400);
    if (h.Campo(1, 19, "Identificação") != QLatin1String("02RETORNO01COBRANCA"))
        throw vcl::Exception(ACobranca.NomeArquivo() + QString::fromUtf8(Layout.NaoRetornoCobranca));
    // This compares the text exactly, without the padding used when writing, so Codigo must come
    // in its three-character form.
    if (h.Campo(77, 79, "Banco") != Codigo)
        throw vcl::Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(Codigo, Nome));
    const QString nomeCedente = gb::Trim(h.Campo(47, 76, "NomeCedente"));
    ACobranca.SetDataArquivo(h.DataDDMMAA(95, 100, "DataArquivo"));
    ACobranca.SetNumeroArquivo(h.Inteiro(Layout.NumeroArquivoIni, Layout.NumeroArquivoFim, "NumeroArquivo", true));

    // One working title: a field is set on every record, the rest keep the
    // values of a new title.
    TgbTitulo t;
    // The first line was read as the header and the last is left out as the trailer. Lines between
    // them that do not start with 1 are skipped, and a file with just a header yields no titles.
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        if (!Retorno[i].startsWith(u'1'))
            continue;
        const TgbLeitorCnab d(Retorno[i], i, 400);
        t.Cedente().ContaBancaria().Banco().SetCodigo(Codigo);
        t.Cedente().SetNome(nomeCedente);
        // Each entry is read by its kind into a fresh value, and its function then stores that
        // value in the title. Entries run in table order, and a failed conversion ends the whole
        // reading.
        for (const TgbCampoRetorno& c : Layout.Campos) {
            TgbValorLido v;
            switch (c.Leitura) {
            case TgbLeitura::Texto: v.Texto = d.Campo(c.Ini, c.Fim, c.Nome); break;
            case TgbLeitura::Inteiro: v.Inteiro = d.Inteiro(c.Ini, c.Fim, c.Nome); break;
            case TgbLeitura::InteiroOuBranco:
                // A blank field gives -1, which no code uses, so the entry's function can map it
                // to its default instead of failing.
                v.Inteiro = gb::Trim(d.Campo(c.Ini, c.Fim, c.Nome)).isEmpty() ? -1 : d.Inteiro(c.Ini, c.Fim, c.Nome, true);
                break;
            case TgbLeitura::Centavos: v.Valor = d.Centavos(c.Ini, c.Fim, c.Nome); break;
            case TgbLeitura::CentavosAparados: v.Valor = d.Centavos(c.Ini, c.Fim, c.Nome, true); break;
            case TgbLeitura::DataDDMMAA: v.Data = d.DataDDMMAA(c.Ini, c.Fim, c.Nome); break;
            // Such an entry takes nothing from the line; its function sets a constant.
            case TgbLeitura::Nenhuma: break;
            }
            c.Aplicar(t, v);
        }
        ACobranca.Titulos().Add(t);
    }
    return true;
}

namespace {

// Banks 341 and 653.
const TgbLayoutRetorno400& LayoutPadrao() {
    using L = TgbLeitura;
    using V = TgbValorLido;
    // The first value switches off the length check, so the fields decide how long a line must be:
    // up to 113 for the header and 354 for a detail. The next two are the positions of the file
    // number. The table is built once, on first use.
    static const TgbLayoutRetorno400 layout{
        false,
        " não é um arquivo de retorno de cobrança",
        109,
        113,
        {
            {2, 3, "TipoInscricao", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().SetTipoInscricao(InscricaoLida(v.Texto, "01", "02")); }},
            {4, 17, "NumeroCPFCGC", L::Texto, [](TgbTitulo& t, const V& v) { t.Cedente().SetNumeroCPFCGC(v.Texto); }},
            {18, 21, "CodigoAgencia", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().ContaBancaria().SetCodigoAgencia(v.Texto); }},
            {24, 28, "NumeroConta", L::Texto,
             [](TgbTitulo& t, const V& v) {
                 // The record has one account field, and it serves both as account number and as
                 // beneficiary code; the digit entry below does the same.
                 t.Cedente().ContaBancaria().SetNumeroConta(v.Texto);
                 t.Cedente().SetCodigoCedente(v.Texto);
             }},
            {29, 29, "DigitoConta", L::Texto,
             [](TgbTitulo& t, const V& v) {
                 t.Cedente().ContaBancaria().SetDigitoConta(v.Texto);
                 t.Cedente().SetDigitoCodigoCedente(v.Texto);
             }},
            {38, 62, "SeuNumero", L::Texto, [](TgbTitulo& t, const V& v) { t.SetSeuNumero(v.Texto); }},
            {63, 70, "NossoNumero", L::Texto, [](TgbTitulo& t, const V& v) { t.SetNossoNumero(v.Texto); }},
            {83, 85, "Carteira", L::Texto, [](TgbTitulo& t, const V& v) { t.SetCarteira(v.Texto); }},
            {109, 110, "TipoOcorrencia", L::Inteiro,
             [](TgbTitulo& t, const V& v) { t.SetTipoOcorrencia(OcorrenciaRetorno400(v.Inteiro)); }},
            {153, 165, "ValorDocumento", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorDocumento(v.Valor); }},
            {174, 175, "EspecieDocumento", L::InteiroOuBranco,
             [](TgbTitulo& t, const V& v) { t.SetEspecieDocumento(EspecieRetorno400(v.Inteiro)); }},
            {176, 188, "ValorDespesaCobranca", L::Centavos,
             [](TgbTitulo& t, const V& v) { t.SetValorDespesaCobranca(v.Valor); }},
            {215, 227, "ValorIOF", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorIOF(v.Valor); }},
            {228, 240, "ValorAbatimento", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorAbatimento(v.Valor); }},
            {241, 253, "ValorDesconto", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorDesconto(v.Valor); }},
            {267, 279, "ValorMoraJuros", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorMoraJuros(v.Valor); }},
            {280, 292, "ValorOutrosCreditos", L::CentavosAparados,
             [](TgbTitulo& t, const V& v) { t.SetValorOutrosCreditos(v.Valor); }},
            {296, 301, "DataCredito", L::DataDDMMAA, [](TgbTitulo& t, const V& v) { t.SetDataCredito(v.Data); }},
            {0, 0, "TipoInscricaoSacado", L::Nenhuma, [](TgbTitulo& t, const V&) { t.Sacado().SetTipoInscricao(tiOutro); }},
            {325, 354, "NomeSacado", L::Texto, [](TgbTitulo& t, const V& v) { t.Sacado().SetNome(v.Texto); }},
        }};
    return layout;
}

} // namespace

bool LerRetornoCNAB400Padrao(const QString& Codigo, const QString& Nome, TgbCobranca& ACobranca,
                             QStringList& Retorno) {
    return LerRetornoCNAB400(LayoutPadrao(), Codigo, Nome, ACobranca, Retorno);
}

} // namespace kaldo
