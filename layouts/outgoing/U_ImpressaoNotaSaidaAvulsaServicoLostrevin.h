// ImpressaoNotaSaidaAvulsaServicoLostrevin: the stand-alone service invoices
// the host's screen holds (its Q_NotaSaida, Q_Itens and Q_Tributacao), on
// continuous forms (export ex_impressao_nota_saida_avulsa_servico_Lostrevin).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaSaidaAvulsaServicoLostrevin(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
