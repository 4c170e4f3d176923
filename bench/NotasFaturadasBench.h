// The start the invoiced-notes benchmarks share: the library bound to a
// session of company 60001, and the invoiced-notes screen shown over load
// list 60001 of the invoicing screen, as the host opens it.
#pragma once

#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

namespace bench {

// The session the library works on, with company 60001 set.
inline PGconn* LigaBibliotecaEmpresa60001() {
    PGconn* conn = LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(60001)");
    return conn;
}

// The invoicing screen on load list 60001 alone, and the invoiced-notes
// screen shown over it.
struct TelasRomaneio60001 {
    kaldo::TF_Faturamento* faturamento;
    kaldo::TF_Nota_Faturada* notas;
};

inline TelasRomaneio60001 MostraNotasFaturadasRomaneio60001() {
    kaldo::TF_Faturamento* f = vcl::CreateForm<kaldo::TF_Faturamento>(vcl::Application);
    vcl::TQuery* r = f->Q_Romaneio;
    r->Close();
    r->AfterOpen = nullptr;
    r->AfterScroll = nullptr;
    r->SQL().SetText(QStringLiteral("SELECT R.*, CAST(0 AS numeric) MARCHANT FROM KALDO_VEN.ROMANEIO R"
                                    " WHERE R.SEQUENCIAL_ROMANEIO = 60001"));
    r->Open();
    vcl::TQuery* e = f->Q_Empresa;
    e->Close();
    e->AfterScroll = nullptr;
    e->SQL().SetText(QStringLiteral("SELECT CAST(60001 AS numeric) CODIGO_EMPRESA"));
    e->Open();
    kaldo::TF_Nota_Faturada* n = kaldo::F_Nota_Faturada;
    n->Show();
    return {f, n};
}

} // namespace bench
