// The full-page sanitary certificate of Nastrel's Volmiter plant: geometry E
// on both pages, "XXXXXX" without a seal time, a two-digit year.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Nastrel_Volmiter(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
