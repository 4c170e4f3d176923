/*
 * Holds one process-wide factory for the boleto kit's account object and creates objects through
 * it; a factory must be installed before the first creation, which otherwise raises. Apart from
 * that, it copies the beneficiary's data from two data sets into such an object.
 */
#include "edoc/U_CobreBemX.h"

#include "core/Rotinas.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

namespace {
TCobreBemXFabrica& Fabrica() {
    // Built on first use, so a factory can be installed from another unit's static initialisation.
    static TCobreBemXFabrica f;
    return f;
}
} // namespace

std::unique_ptr<ICobreBemXContaCorrente> CriarCobreBemX() {
    if (!Fabrica()) throw vcl::Exception(QStringLiteral("boleto kit not available in this build"));
    return Fabrica()();
}

bool FabricaCobreBemXInstalada() { return static_cast<bool>(Fabrica()); }

void PreencheBeneficiario(ICobreBemXContaCorrente& k, vcl::TDataSet* conta, vcl::TDataSet* cedente) {
    auto texto = [](vcl::TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); };
    // Null, closed and empty count alike: the CNPJ and address then keep what the object held.
    const bool comCedente = cedente && cedente->Active() && !cedente->IsEmpty();
    k.Beneficiario.Digito = texto(conta, "DIGITO_CEDENTE");
    k.Beneficiario.CodigoConvenio = texto(conta, "CODIGO_EMPRESA_BANCO");
    k.Beneficiario.Nome = !texto(conta, "NOME_CEDENTE").isEmpty() ? texto(conta, "NOME_CEDENTE")
                          : comCedente                            ? texto(cedente, "CEDENTE")
                                                                  : QString();
    if (!comCedente) return;
    k.Beneficiario.CNPJ = InscricaoQuinzeDigitos(texto(cedente, "CGC"));
    k.Beneficiario.Rua = texto(cedente, "ENDERECO");
    k.Beneficiario.Bairro = texto(cedente, "BAIRRO");
    k.Beneficiario.Cidade = texto(cedente, "CIDADE");
    k.Beneficiario.Estado = texto(cedente, "UF");
    k.Beneficiario.CEP = texto(cedente, "CEP");
}

TCobreBemXFabrica DefinirFabricaCobreBemX(TCobreBemXFabrica fabrica) {
    // A moved-from function has no defined content, so it is assigned again at once.
    TCobreBemXFabrica anterior = std::move(Fabrica());
    Fabrica() = std::move(fabrica);
    return anterior;
}

} // namespace kaldo
