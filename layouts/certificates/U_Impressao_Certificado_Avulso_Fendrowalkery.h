// The sanitary certificate of the Fendrowalkery plant: twelve product rows,
// the separator and three remarks lines, the distribution company's fixed
// sender, the transport and the copies in the page-end block.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Fendrowalkery(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
