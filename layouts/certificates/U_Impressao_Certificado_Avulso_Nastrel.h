// The full-page sanitary certificate of the firm Nastrel: geometry A on the
// edible page, B on the other.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Nastrel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
