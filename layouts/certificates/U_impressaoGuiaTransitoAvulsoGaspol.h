// The transit guide of the firm Gaspol: twelve product rows a page.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressaoGuiaTransitoAvulsoGaspol(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
