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
    // Taken by reference, as the setters must write into the title itself and not into a copy.
    TgbContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(banco);
    c.SetCodigoAgencia(QStringLiteral("1234"));
    c.SetDigitoAgencia(QStringLiteral("5"));
    c.SetNumeroConta(QStringLiteral("6789012"));
    c.SetDigitoConta(QStringLiteral("3"));
    // Codes are text, so leading zeros such as the one in "07" are kept.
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
    // Given in cents, 123456 for 1.234,56, so no binary fraction is involved.
    t.SetValorDocumento(vcl::Currency::FromCents(123456));
}

// A title with everything a slip prints, registered, without the optional parts.
inline void PreencherSlip(TgbTitulo& t, const QString& banco) {
    // The base values come first, so anything set below would win over them. A test can override
    // either in the same way, after the call.
    PreencherTituloPadrao(t, banco);
    t.SetNumeroDocumento(QStringLiteral("4711"));
    t.SetDataDocumento(vcl::EncodeDate(2024, 5, 2));
    t.SetAceiteDocumento(adNao);
    t.Cedente().SetNome(QStringLiteral("Indústria Kaldo Ltda"));
    t.Cedente().SetRazaoSocial(QStringLiteral("Indústria Kaldo Ltda"));
    // Written with punctuation here, while the payer's number below is bare digits, so both
    // spellings pass through the code under test.
    t.Cedente().SetNumeroCPFCGC(QStringLiteral("12.345.678/0001-95"));
    TgbEndereco& ce = t.Cedente().Endereco();
    ce.SetRua(QStringLiteral("Av. Brasil"));
    ce.SetNumero(QStringLiteral("500"));
    ce.SetCEP(QStringLiteral("89010000"));
    ce.SetBairro(QStringLiteral("Centro"));
    ce.SetCidade(QStringLiteral("Blumenau"));
    ce.SetEstado(QStringLiteral("SC"));
    t.Sacado().SetNome(QStringLiteral("José da Conceição"));
    // Matches the 11-digit number on the next line, which is the length of a person's CPF; a
    // company's CNPJ has 14 digits.
    t.Sacado().SetTipoInscricao(tiPessoaFisica);
    t.Sacado().SetNumeroCPFCGC(QStringLiteral("12345678909"));
    TgbEndereco& se = t.Sacado().Endereco();
    se.SetRua(QStringLiteral("Rua das Acácias"));
    se.SetNumero(QStringLiteral("123"));
    se.SetComplemento(QStringLiteral("ap. 4"));
    se.SetCEP(QStringLiteral("01310100"));
    se.SetBairro(QStringLiteral("Centro"));
    se.SetCidade(QStringLiteral("São Paulo"));
    se.SetEstado(QStringLiteral("SP"));
    // Assignment replaces the list, so filling the same title twice does not repeat the
    // instruction.
    t.Instrucoes() = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
}

// Fixes the workstation clock for one test (bank 237 reads the year).
class RelogioFixo {
public:
    // The time is copied into the function, so the clock stands still for as long as the object
    // lives.
    explicit RelogioFixo(vcl::TDateTime agora) {
        vcl::SetClockSource([agora] { return agora; });
    }
    // Hands over an empty source. Objects of this class do not stack: the end of an inner one also
    // drops the time set by the outer one.
    ~RelogioFixo() { vcl::SetClockSource({}); }
};

} // namespace kaldo::test
