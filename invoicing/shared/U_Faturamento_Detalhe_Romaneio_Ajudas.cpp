/*
 * Gives the load-list detail units short forms for reading fields, formatting them and creating
 * named queries and sources, and writes cached updates under a transaction. That write uses the
 * database of F_Faturamento's Q_Romaneio, so the invoicing form must exist before it is called.
 */
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_SQL.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo::detalhe_romaneio {

using namespace vcl;

TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

void Formata(TDataSet* ds, std::initializer_list<const char*> campos, const char* formato) {
    // FindField gives null for a missing name, which is skipped here, whereas F above raises an
    // error.
    for (const char* nome : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QString::fromLatin1(formato));
}

TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) { return ConsultaNomeada(dono, nome, texto); }

TDataSource* Fonte(TComponent* dono, const char* nome, TDataSet* ds) {
    auto* s = Make<TDataSource>(dono, QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

void AplicaAtualizacoes(TQuery* q) {
    TDatabase* db = F_Faturamento->Q_Romaneio->Database();
    // Only a transaction started here is committed or rolled back. A failure inside the caller's
    // transaction is just rethrown for the caller to handle.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        q->ApplyUpdates();
        if (propria) db->Commit();
    } catch (...) {
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    // Reached only on success, so after a failure the changes are still pending in the cache.
    q->CommitUpdates();
}

} // namespace kaldo::detalhe_romaneio
