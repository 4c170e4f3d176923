/*
 * Keeps the tokens in one process-wide hash keyed by integration id, with each access under the
 * same mutex and callers given copies.
 */
#include "integrations/U_TokenIntegracao.h"

#include <QHash>
#include <QMutex>

namespace kaldo {

namespace {
QMutex& Trava() {
    static QMutex m;
    return m;
}
QHash<qint64, TTokenIntegracao>& Tokens() {
    static QHash<qint64, TTokenIntegracao> t;
    return t;
}
} // namespace

bool TokenGuardado(double idApi, TTokenIntegracao& token) {
    QMutexLocker l(&Trava());
    const auto i = Tokens().constFind(static_cast<qint64>(idApi));
    // A token stored blank counts as absent, so storing one hides the earlier token; the caller's
    // variable is then left untouched.
    if (i == Tokens().constEnd() || i->Token.isEmpty()) return false;
    token = *i;
    return true;
}

void GuardaToken(double idApi, const QString& token, vcl::TDateTime validade) {
    QMutexLocker l(&Trava());
    Tokens().insert(static_cast<qint64>(idApi), TTokenIntegracao{token.trimmed(), validade});
}

void EsqueceTokens() {
    QMutexLocker l(&Trava());
    Tokens().clear();
}

} // namespace kaldo
