// The transit guide of the firm CipoLux: ten product rows; a page closed before the remarks has its "CONTINUA..." at column 139.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoCipoLux(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
