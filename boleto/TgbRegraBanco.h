// Bank rule sets: one class per bank, "TgbBanco" + its three-character code,
// registered by class name and created afresh for each call. A rule set
// publishes up to six operations; the engine asks which ones before calling,
// so a missing one gets its own message.
#pragma once

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTitulo.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace kaldo {

class TgbCobranca;

enum class TgbOperacao {
    GetNomeBanco,
    CalcularDigitoNossoNumero,
    GetCampoLivreCodigoBarra,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno
};

class TgbRegraBanco {
public:
    virtual ~TgbRegraBanco() = default;
    virtual bool Publica(TgbOperacao) const { return true; }

    virtual QString GetNomeBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const = 0;
    virtual QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const = 0;
    virtual void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                QString& ANossoNumero, QString& ACarteira,
                                QString& AEspecieDocumento, QString& AUsoBanco) const = 0;
    virtual bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const;
    virtual bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const;
};

using TgbFabricaRegra = std::function<std::unique_ptr<TgbRegraBanco>()>;

// Adds a rule set under its class name ("TgbBanco341"); a name already
// registered keeps its class, and nothing is removed.
void RegistrarClasseBanco(const QString& NomeClasse, TgbFabricaRegra Fabrica);
// The registered factory for a class name, or an empty function.
TgbFabricaRegra ProcurarClasseBanco(const QString& NomeClasse);
// Class names in registration order.
QStringList ClassesRegistradas();

// The lookup of a title's dispatches: the bank code at three digits, with
// "229" served by "237". Returns the looked-up code and the factory (empty
// when none is registered).
struct TgbClasseBanco {
    QString Codigo;
    TgbFabricaRegra Fabrica;
};
TgbClasseBanco ClasseDoBanco(const QString& CodigoBanco);

namespace gb {
// Notation of the bank rules: X(n) right-aligned with "0"; left with blanks;
// left with "0"; right with blanks.
inline QString N(const QString& x, int n) { return AjustarCampo(x, n, false, u'0'); }
inline QString AE(const QString& x, int n) { return AjustarCampo(x, n, true, u' '); }
inline QString AE0(const QString& x, int n) { return AjustarCampo(x, n, true, u'0'); }
inline QString AD(const QString& x, int n) { return AjustarCampo(x, n, false, u' '); }
inline QString Trim(const QString& x) {
    int b = 0, e = static_cast<int>(x.size());
    while (b < e && x[b].unicode() <= 32) ++b;
    while (e > b && x[e - 1].unicode() <= 32) --e;
    return x.mid(b, e - b);
}
inline QString M10(const QString& x) { return DigitoModulo10(x); }
inline QString M11(const QString& x, int base = 9) { return DigitoModulo11(x, base, false); }
inline int R11(const QString& x, int base) { return DigitoModulo11(x, base, true).toInt(); }
inline QString V11(const QString& x) { return DigitoModulo11Variante(x, 9, false); }
// The our-number digit of the banks that check it modulo 11 on base 7 and
// write "P" where the remainder is 1.
inline QString M11P(const QString& x) {
    const int r = R11(x, 7);
    if (r == 0)
        return QStringLiteral("0");
    if (r == 1)
        return QStringLiteral("P");
    return QString::number(11 - r);
}
inline const TgbContaBancaria& Conta(const TgbTitulo& t) { return t.Cedente().ContaBancaria(); }
// A: the agency at four digits.
inline QString A(const TgbTitulo& t) { return N(Conta(t).CodigoAgencia(), 4); }
// w: the larger of 7 and the length of CodigoCedente.
inline int W(const TgbTitulo& t) { return std::max<int>(7, static_cast<int>(t.Cedente().CodigoCedente().size())); }
// UsoBanco(7) when it is not blank, else the caller's text unchanged.
inline void UsoBanco7(const TgbTitulo& t, QString& AUsoBanco) {
    if (!Trim(Conta(t).UsoBanco()).isEmpty())
        AUsoBanco = N(Conta(t).UsoBanco(), 7);
}
} // namespace gb

// Raises the "not available" messages of the banks without files, with the
// bank's code and name.
[[noreturn]] void RemessaIndisponivel(const QString& Codigo, const QString& Nome);
[[noreturn]] void RetornoIndisponivel(const QString& Codigo, const QString& Nome, bool TextoRemessa = false);

// Registration of the built-in rule sets, in the engine's order; each bank's
// unit adds itself through AdicionarClasseBanco.
void RegistrarBancos();
void AdicionarClasseBanco(const QString& NomeClasse, TgbFabricaRegra Fabrica);

} // namespace kaldo
