// The plant-town sender rule of the Calmquin and Saltremond forms: a note
// sent from the firm's plant town prints company 3's legal name as sender and
// the firm's own name as shipper. The two texts, and the fixed sender of the
// Fendrowalkery form, are settings of the certificates' key.
#pragma once

#include <QString>

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The plant town in capitals ("CidadePlantaCalmquin", 9 characters).
QString TextoCidadePlanta();
// The firm's legal name printed as shipper ("FirmaPlantaCalmquin", 26 characters).
QString TextoFirmaPlanta();
// Fendrowalkery's distribution company, its sender ("RemetenteFendrowalkery", 36 characters).
QString TextoRemetenteFendrowalkery();

struct TRemetentePlanta {
    QString Remetente, Embarcador;
};

// From the report's current row: its REMETENTE and EMBARCADOR, or, when the
// sender is the plant town, company 3's legal name (empty without company 3)
// and the firm text.
TRemetentePlanta RemetentePlanta(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F);

} // namespace kaldo
