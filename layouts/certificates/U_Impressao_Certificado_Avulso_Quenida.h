// The sanitary certificate of the firm Quenida: ten product rows a page.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Quenida(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
