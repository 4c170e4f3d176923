// The point-of-sale side's data module: its database connection
// DBXConnection, which the point-of-sale caller attaches to its own
// connection. The library only reads it: it never opens or closes it.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>

typedef struct pg_conn PGconn;

namespace vcl {
class TDatabase;
}

namespace kaldo {

class TGlobal_Library : public vcl::TComponent {
    VCL_CLASS(TGlobal_Library, vcl::TComponent)
public:
    explicit TGlobal_Library(vcl::TComponent* owner);
    ~TGlobal_Library() override;

    // Reached by queries as "DBXConnection" once attached.
    vcl::TDatabase* DBXConnection = nullptr;

    // The caller's connection (borrowed; null detaches).
    void AnexarConexao(PGconn* conn);
    bool ConexaoAnexada() const;
};

// The data module, created on first use.
TGlobal_Library* Global_Library();

// The database name the point-of-sale statements run on: "DBXConnection"
// while the caller has attached its connection, "Data_Base" otherwise.
QString BancoPDV();

} // namespace kaldo
