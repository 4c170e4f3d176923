// The sanitary certificate of the firm Plemarok: its own page of 44 lines of
// 94 columns at 10 cpi, ten product rows, a separator, up to three remarks
// lines and a page-end block in the standard font.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Plemarok(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
