// Registration of a CT-e's cargo insurance with the insurer's web service
// (ATMWebSvrPortType.averbaCTe20): what is sent, read from the CT-e and its
// insurer, and the insurer's answer.
#pragma once

#include <QString>

namespace kaldo {

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario, senha, codAtm, xmlCte, xmlCteCancel;
    int retorno = -1;   // 1 web service, 0 the insurer does not use it, -1 no insurer row
};

struct TXMLAverbacao {
    QString XML, NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao, ProtocoloAverbacao, CodigoErro,
        ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

// The insurance row of the CT-e that is registered here (normal CT-e, the
// issuer's insurance, not cancelled), with its insurer's service data.
TEnvioAverbacao CarregarDadosAverbacao(double id_cte);
// The insurer's reply; a missing element raises.
TXMLAverbacao LerRetornoAverbacao(const QString& retorno);
// Operation 0 registers the authorised CT-e, 1 its cancellation; any other
// calls nothing and leaves an empty record.
void AverbarCTe(int operacao, TXMLAverbacao& resultado, double id_cte);

// The proxy's one call: the reply string of averbaCTe20 at the endpoint of the
// setting Software\Kaldo\eDoc\AverbacaoURL.
QString AverbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);

} // namespace kaldo
