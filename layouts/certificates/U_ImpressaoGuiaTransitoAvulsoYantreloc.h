// The transit guide of the firm Yantreloc: sixteen product rows on a 64-line form.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoYantreloc(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
