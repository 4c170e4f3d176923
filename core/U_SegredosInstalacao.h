// Passwords of outside services live in the installation's private settings
// (platform/sys Settings, 0600), as the document server's does, never in a
// table every database user reads; the tables keep their column, empty.
#pragma once

#include "platform/sys/Settings.h"

#include <QString>

namespace kaldo {

// Under each key, one value per company ("Empresa<code>") or per register row.
inline constexpr const char* kChaveSenhaWebService = "Software\\Kaldo\\WebService\\Senha";  // trip SOAP service
inline constexpr const char* kChaveSenhaSafeTrace = "Software\\Kaldo\\SafeTrace\\Senha";    // traceability service
inline constexpr const char* kChaveSenhaSeguradora = "Software\\Kaldo\\Seguradora\\Senha";  // "Seguradora<id>"
// The integration register's logins, "Api<ID_INTEGRACAO_API>": the password
// (or client secret) and a fixed token the service issued. A token the
// library fetches at run time stays in the register's TOKEN column.
inline constexpr const char* kChaveSenhaIntegracao = "Software\\Kaldo\\Integracao\\Senha";
inline constexpr const char* kChaveTokenIntegracao = "Software\\Kaldo\\Integracao\\Token";

inline QString NomeSegredoEmpresa(double codigoEmpresa) {
    return QStringLiteral("Empresa") + QString::number(static_cast<long long>(codigoEmpresa));
}

inline QString NomeSegredoIntegracao(double idIntegracaoApi) {
    return QStringLiteral("Api") + QString::number(static_cast<long long>(idIntegracaoApi));
}

inline QString SegredoInstalacao(const char* chave, const QString& nome) {
    return vcl::ReadSetting(QString::fromLatin1(chave), nome);
}

inline QString SenhaIntegracao(double idIntegracaoApi) {
    return SegredoInstalacao(kChaveSenhaIntegracao, NomeSegredoIntegracao(idIntegracaoApi));
}
inline QString TokenIntegracao(double idIntegracaoApi) {
    return SegredoInstalacao(kChaveTokenIntegracao, NomeSegredoIntegracao(idIntegracaoApi));
}

} // namespace kaldo
