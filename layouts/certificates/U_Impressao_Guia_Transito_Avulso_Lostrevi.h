// The full-page transit guide of the firm Lostrevi: a page of its own (48
// lines at 8 lpi), 14 rows and remark lines of 131 characters from column 1.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Lostrevi(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
