// Titles shared by the boleto suites.
#pragma once

#include "boleto/TgbTitulo.h"
#include "platform/sys/Clock.h"

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kaldo::test {

// A title of bank `banco` with every field the rule sets read filled with
// distinct digits, due 2024-05-10, amount 1.234,56.
inline void PreencherTituloPadrao(TgbTitulo& t, const QString& banco) {
    TgbContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(banco);
    c.SetCodigoAgencia(QStringLiteral("1234"));
    c.SetDigitoAgencia(QStringLiteral("5"));
    c.SetNumeroConta(QStringLiteral("6789012"));
    c.SetDigitoConta(QStringLiteral("3"));
    c.SetPostoAgencia(QStringLiteral("07"));
    c.SetTipoConta(QStringLiteral("01"));
    c.SetTipoContrato(QStringLiteral("12"));
    c.SetNumeroContrato(QStringLiteral("3456789"));
    c.SetDigitoContrato(QStringLiteral("0"));
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("8"));
    t.Cedente().SetCodigoConvenio(QStringLiteral("7654321"));
    t.Cedente().SetCodigoEmpresaBanco(QStringLiteral("87654321"));
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(QStringLiteral("12345678"));
    t.SetParcela(QStringLiteral("1"));
    t.SetDataJuliana(QStringLiteral("0123"));
    t.SetDataVencimento(vcl::EncodeDate(2024, 5, 10));
    t.SetValorDocumento(vcl::Currency::FromCents(123456));
}

// Fixes the workstation clock for one test (bank 237 reads the year).
class RelogioFixo {
public:
    explicit RelogioFixo(vcl::TDateTime agora) {
        vcl::SetClockSource([agora] { return agora; });
    }
    ~RelogioFixo() { vcl::SetClockSource({}); }
};

} // namespace kaldo::test
