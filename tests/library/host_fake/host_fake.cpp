// Loaded by kaldo-host in place of libkaldo.so: executa_faturamento opens one
// modeless window, as the invoicing screen's modeless run does, so the host's
// end of a modeless run can be tested.
#include <QApplication>
#include <QWidget>

typedef struct pg_conn PGconn;

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, PGconn*, void*) {}

__attribute__((visibility("default"))) void executa_faturamento(void*, unsigned char) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Janela de teste"));
    w->resize(200, 100);
    w->show();
}

__attribute__((visibility("default"))) int LibExit() { return 0; }
}
