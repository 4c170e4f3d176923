// The sanitary certificate of the firm Trelmanovics: eleven product rows, the first consignee cut to 34 characters.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoCertificadoAvulsoTrelmanovics(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
