/*
 * Prints through ImprimeLeiauteSeparador with an adapted copy of the BlocoCalmquin positions and a
 * fixed sender text.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Fendrowalkery.h"

#include "layouts/certificates/U_Certificado_Separador.h"
#include "layouts/certificates/U_Remetente_Planta.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Fendrowalkery(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroSeparador m;
    // m.Bloco is a copy, so the change below leaves the Calmquin form as it is.
    m.Bloco = BlocoCalmquin();
    // No page sums on this form.
    m.Bloco.Peso = m.Bloco.Quantidade = {};
    m.RemetenteFixo = TextoRemetenteFendrowalkery();
    ImprimeLeiauteSeparador(**F, m);
}

} // namespace kaldo
