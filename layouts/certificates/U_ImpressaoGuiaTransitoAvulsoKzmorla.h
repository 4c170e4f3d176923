// The transit guide of the firm Kzmorla: an edible and a not-edible form, chosen by the screen's check.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoKzmorla(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
