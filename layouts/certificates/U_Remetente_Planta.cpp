/*
 * Decides which sender and shipper names a form prints for the report's current row, with fixed
 * texts read from the certificates' settings key. RemetentePlanta compares the row's sender with
 * the town setting and gives back either the row's own pair or the pair of company 3 and the firm
 * text.
 */
#include "layouts/certificates/U_Remetente_Planta.h"

#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/sys/Settings.h"

#include <memory>

namespace kaldo {

using namespace vcl;

QString TextoCidadePlanta() { return ReadSetting(kChaveLeiautesCertificados, QStringLiteral("CidadePlantaCalmquin")); }

QString TextoFirmaPlanta() { return ReadSetting(kChaveLeiautesCertificados, QStringLiteral("FirmaPlantaCalmquin")); }

QString TextoRemetenteFendrowalkery() {
    return ReadSetting(kChaveLeiautesCertificados, QStringLiteral("RemetenteFendrowalkery"));
}

// The match is exact, so a sender differing by one letter or by case keeps the row's own texts and
// runs no company query. Q_Relatorio must already stand on the row to print.
TRemetentePlanta RemetentePlanta(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    TQuery* q = F.Q_Relatorio;
    const QString remetente = q->FieldByName(QStringLiteral("REMETENTE"))->AsString();
    const QString cidade = TextoCidadePlanta();
    // An installation without the town text never takes an empty sender for it.
    if (cidade.isEmpty() || remetente != cidade)
        return {remetente, q->FieldByName(QStringLiteral("EMBARCADOR"))->AsString()};
    auto empresa = std::make_unique<TQuery>(nullptr);
    empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    empresa->SQL().SetText(QStringLiteral("Select Razao_Social\n"
                                          "  from kaldo_fis.empresa\n"
                                          " where codigo_empresa = 3"));
    empresa->Open();
    TRemetentePlanta r;
    if (!empresa->IsEmpty()) r.Remetente = empresa->FieldByName(QStringLiteral("Razao_Social"))->AsString();
    r.Embarcador = TextoFirmaPlanta();
    return r;
}

} // namespace kaldo
