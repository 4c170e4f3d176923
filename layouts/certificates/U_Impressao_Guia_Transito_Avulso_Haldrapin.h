// The transit guide of the firm Haldrapin: ten product rows a page, dated by the invoice's issue.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Haldrapin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
