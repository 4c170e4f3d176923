/*
 * Prints through ImprimeLeiauteSeparador with the block positions of BlocoCalmquin and a callback
 * for the sender.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Calmquin.h"

#include "layouts/certificates/U_Certificado_Separador.h"
#include "layouts/certificates/U_Remetente_Planta.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Calmquin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela = **F;
    TMembroSeparador m;
    m.Bloco = BlocoCalmquin();
    // Holds the form by reference; m is local, so the callback does not outlive this call through
    // it.
    m.Remetentes = [&tela](QString& remetente, QString& embarcador) {
        const TRemetentePlanta r = RemetentePlanta(tela);
        remetente = r.Remetente;
        embarcador = r.Embarcador;
    };
    ImprimeLeiauteSeparador(tela, m);
}

} // namespace kaldo
