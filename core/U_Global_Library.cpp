/*
 * Keeps one process-wide data module whose connection handle decides where point-of-sale
 * statements run. AnexarConexao changes that handle, and BancoPDV looks at it on every call, so a
 * name obtained before attaching or detaching should not be kept.
 */
#include "core/U_Global_Library.h"

#include "platform/db/db.h"

namespace kaldo {

TGlobal_Library::TGlobal_Library(vcl::TComponent* owner) : vcl::TComponent(owner) {
    SetName(QStringLiteral("Global_Library"));
    DBXConnection = new vcl::TDatabase(this);
    DBXConnection->SetName(QStringLiteral("DBXConnection"));
}

TGlobal_Library::~TGlobal_Library() = default;

void TGlobal_Library::AnexarConexao(PGconn* conn) {
    // Null clears the database name too, so the component no longer carries the name that
    // attaching gives it.
    if (!conn) {
        DBXConnection->Close();
        DBXConnection->SetDatabaseName(QString());
        return;
    }
    DBXConnection->SetDatabaseName(QStringLiteral("DBXConnection"));
    DBXConnection->SetHandle(conn);
}

bool TGlobal_Library::ConexaoAnexada() const { return DBXConnection->Handle() != nullptr; }

TGlobal_Library* Global_Library() {
    // Kept to the end of the process: the caller's connection may outlive the library's objects.
    static TGlobal_Library* modulo = new TGlobal_Library(nullptr);
    return modulo;
}

QString BancoPDV() {
    return Global_Library()->ConexaoAnexada() ? QStringLiteral("DBXConnection") : QStringLiteral("Data_Base");
}

} // namespace kaldo
