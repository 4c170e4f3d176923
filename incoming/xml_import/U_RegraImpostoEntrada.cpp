#include "incoming/xml_import/U_RegraImpostoEntrada.h"

#include "platform/db/db.h"

namespace kaldo {

using namespace vcl;

bool impostoEntradaAutomatico() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select case when inicio_imposto_entrada_auto is not null then 1 else 0 end "
                                   "imposto_entrada_automatico from KALDO.CONFIG_KALDO "));
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("imposto_entrada_automatico"))->AsInteger() == 1;
}

Variant inicioImpostoEntradaAutomatico() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select inicio_imposto_entrada_auto from KALDO.CONFIG_KALDO "));
    q.Open();
    if (q.IsEmpty()) return Null();
    TField* f = q.FieldByName(QStringLiteral("inicio_imposto_entrada_auto"));
    if (f->IsNull()) return Null();
    return Variant(f->AsDateTime());
}

} // namespace kaldo
