// Times the serial packet framing on a mebibyte that never closes its
// message, then on a mebibyte of cheque-reader messages, handed over in
// chunks of 1, 64 and 4096 characters; prints the milliseconds and the
// characters the searches looked at per character received.
#include "platform/sys/ComPort.h"

#include <QStringList>

#include <chrono>
#include <cstdio>

using namespace vcl;
using Clock = std::chrono::steady_clock;

namespace {

void Mede(const char* nome, const QString& texto, qsizetype pedaco) {
    TComDataPacket p;
    p.StartString = QString(QChar(2)) + QLatin1Char('<');
    p.StopString = QStringLiteral(":") + QChar(3);
    long long mensagens = 0;
    p.OnPacket = [&](TComponent*, const QString&) { ++mensagens; };
    const auto t0 = Clock::now();
    for (qsizetype i = 0; i < texto.size(); i += pedaco) p.HandleData(texto.mid(i, pedaco));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::printf("%-22s chunks of %5lld: %8.1f ms, %lld messages, %.2f characters searched per character\n", nome,
                static_cast<long long>(pedaco), ms, mensagens,
                static_cast<double>(p.CharsScanned()) / static_cast<double>(texto.size()));
}

} // namespace

int main() {
    const QString aberta = QString(QChar(2)) + QLatin1Char('<') + QString(1 << 20, u'7');
    QString cheques;
    while (cheques.size() < (1 << 20))
        cheques += QString(QChar(2)) + QStringLiteral("<00123456<0001234567>123456789012:") + QChar(3);
    for (const qsizetype pedaco : {1, 64, 4096}) {
        Mede("open message", aberta, pedaco);
        Mede("cheque messages", cheques, pedaco);
    }
    return 0;
}
