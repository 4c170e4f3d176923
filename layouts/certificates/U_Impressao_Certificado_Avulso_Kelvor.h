// The sanitary certificate of the Kelvor plant: ten product rows from line
// 14, the separator and three remarks lines, the brand in the blocks of the
// pages the products or the remarks' first line break, plate and town.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Kelvor(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
