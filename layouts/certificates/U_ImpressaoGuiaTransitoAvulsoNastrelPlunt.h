// The full-page transit guide of Nastrel's Plunt plant: 18 rows from line 16;
// a footer inside the product loop moves the consignee (and on the
// non-edible page the sender) to column 107.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoNastrelPlunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
