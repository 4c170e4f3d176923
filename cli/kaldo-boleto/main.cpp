// kaldo-boleto: the barcode and digitable line of one title, from the
// command line, so the boleto engine can be checked from outside.
#include "cli/kaldo-boleto/KaldoBoleto.h"
#include "platform/sys/AmbienteDasFerramentas.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The slip's PDF and PNG are drawn without a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    kaldo::UsaFusoDeSaoPaulo();
    kaldo::SilenciaAvisosDaPlataforma();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kaldo-boleto"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return kaldo::ExecutarKaldoBoleto(QCoreApplication::arguments().mid(1), out, err);
}
