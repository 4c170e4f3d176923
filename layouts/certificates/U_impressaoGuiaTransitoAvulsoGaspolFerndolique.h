// The transit guide of the firm GaspolFerndolique: twelve product rows a page, its own page-end block.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressaoGuiaTransitoAvulsoGaspolFerndolique(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
