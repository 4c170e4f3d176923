// The full-page sanitary certificate of the firm Rengol: geometry D on the
// edible page, B on the other, both from line 18.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Rengol(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
