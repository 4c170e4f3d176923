// The opening the screen benchmarks share: the library started on a connection of its own,
// and a scripted UI whose unexpected dialogs spoil the run.
#pragma once

#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QString>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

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

// The wall times of the rounds and the round trips of the last one.
struct Medida {
    std::vector<double> ms;
    long long viagens = 0;
    double Mediana() const { return Median(ms); }
};

// Times `f` into `m` with the database round trips it made.
template <class F>
void Mede(Medida& m, F&& f) {
    const long long antes = vcl::DatabaseRoundTrips();
    const auto t0 = Clock::now();
    f();
    m.ms.push_back(Ms(t0, Clock::now()));
    m.viagens = vcl::DatabaseRoundTrips() - antes;
}

} // namespace bench
