// The sanitary certificate of the firm Krepidon: 22 product rows a page on a
// 64-line form, "OBS: " remarks in lines of 150 filled out with asterisks,
// asterisk filler lines to the end of the area and a page-end block.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoCertificadoAvulsoKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

// The page routine the Krepidon certificate and guide share; the guide closes
// a full product area before its remarks and uses its own block everywhere.
void ImprimeLeiauteKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, bool guia);

} // namespace kaldo
