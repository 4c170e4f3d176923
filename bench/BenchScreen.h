// The opening the screen benchmarks share: the library started on a connection of its own,
// and a scripted UI whose unexpected dialogs spoil the run.
#pragma once

#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QString>
#include <cstdio>
#include <libpq-fe.h>

namespace bench {

// Starts the library and binds it to a fresh connection, as the host binds its session.
inline PGconn* LigaBiblioteca() {
    kaldo::InicializaBiblioteca();
    PGconn* conn = kaldo::test::Connect();
    kaldo::DataModule_Library->Database1->SetHandle(conn);
    return conn;
}

// Reports each unexpected dialog under the program's name and raises `falhou`.
inline void AnotaFalhas(vcl::test::ScriptedUi& ui, const char* programa, bool& falhou) {
    ui.OnFailure = [programa, &falhou](const QString& m) {
        std::fprintf(stderr, "%s: %s\n", programa, m.toUtf8().constData());
        falhou = true;
    };
}

} // namespace bench
