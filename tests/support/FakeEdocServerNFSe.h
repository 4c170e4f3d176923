// The fake document server's NFS-e operations and the requests that come
// from outside the centre's client (the invalidation screen, file downloads).
#pragma once

#include "tests/support/FakeEdocServer.h"

#include <functional>

namespace kaldo::test {

QString FakeResponderNFSe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int& status, int porta);

using FakeLeitorCookie = std::function<bool(const QByteArray&, QString&, QString&, QString&, QString&)>;
// `tratado` false: not one of these requests. Runs under the server's lock.
QString FakeResponderForaDoCentro(const FakeEdocRequest& r, QMap<QString, FakeEdocEmpresa>& empresas, int& status,
                                  QByteArray& tipo, bool& tratado, const FakeLeitorCookie& cookie);

// Print requests ("imprime" of every kind) and the taxable-unit setting of
// nfe/modo; null when `op` is neither. `porta`: where the PDFs are served.
QString FakeResponderImpressao(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& tipo, const QString& op, int porta);

} // namespace kaldo::test
