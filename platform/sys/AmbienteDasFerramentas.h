// What the command-line programs set before Qt starts: São Paulo's clock
// unless TZ names another zone (the demo's and its database server's zone, so
// a processing date or a file name is never the next day's on a machine kept
// on UTC), and a message handler that keeps Qt's platform notices that are
// not the user's business off the error output.
#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <ctime>

namespace kaldo {

inline void UsaFusoDeSaoPaulo() {
    const char* tz = std::getenv("TZ");
    if (!tz || !*tz) setenv("TZ", "America/Sao_Paulo", 1);
    tzset();
}

// The offscreen platform's propagateSizeHints() notice and the runtime
// folder's: neither changes what a run does.
inline bool AvisoDaPlataforma(QtMsgType tipo, const QString& texto) {
    return tipo == QtWarningMsg &&
           (texto == QLatin1String("This plugin does not support propagateSizeHints()") ||
            texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")));
}

inline void SilenciaAvisosDaPlataforma() {
    static QtMessageHandler anterior = nullptr;
    anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto) {
        if (AvisoDaPlataforma(tipo, texto)) return;
        if (anterior) anterior(tipo, ctx, texto);
    });
}

} // namespace kaldo
