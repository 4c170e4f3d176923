// The sanitary certificate of the firm Kzmorla: ten product rows a page.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoCertificadoAvulsoKzmorla(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
