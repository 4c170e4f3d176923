// The sanitary certificate of the firm CipoLux: an edible and a not-edible form, chosen by the edible query.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoCertificadoAvulsoCipoLux(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
