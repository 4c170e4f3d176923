#pragma once
// The bearer tokens the integrations fetch, kept by this workstation's
// process for the integration that fetched them: another user's session
// can neither read one nor plant one.
#include "platform/sys/sys.h"

#include <QString>

namespace kaldo {

struct TTokenIntegracao {
    QString Token;
    vcl::TDateTime Validade = 0;  // 0: valid as long as its caller decides
};

// The token kept for integration `idApi`; false when none is.
bool TokenGuardado(double idApi, TTokenIntegracao& token);
void GuardaToken(double idApi, const QString& token, vcl::TDateTime validade = 0);
// Forgets every kept token (a new session, a test).
void EsqueceTokens();

} // namespace kaldo
