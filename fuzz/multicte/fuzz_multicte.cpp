// Random bytes to the freight platform's reply readers. The envelope refuses
// with ESOAPReadError (a Fault raises ESOAPFault); the result envelope of every
// operation refuses a reply that is not its answer the same way; the objects
// read whatever is there, and a page never gives more documents than it holds.
#include "freight/MultiCTe_Servicos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mc = kaldo::multicte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TSOAPNode corpo;
    try {
        corpo = vcl::ReadSOAPReply(bytes);
    } catch (const vcl::ESOAPFault&) {
        return 0;
    } catch (const vcl::ESOAPReadError&) {
        return 0;
    }
    for (const char* op : {"AdicionarCarga", "BuscarSituacaoCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais",
                           "SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga", "BuscarCTesPorCarga",
                           "BuscarMDFesPorCarga"}) {
        mc::TRetorno r;
        try {
            r = mc::LeRetorno(corpo, QString::fromLatin1(op));
        } catch (const vcl::ESOAPReadError&) {
            continue;
        }
        (void)mc::Sucesso(QString::fromLatin1(op), r.CodigoMensagem);
        (void)mc::LeProtocolos(r.Objeto);
        (void)mc::LeSituacaoCarga(r.Objeto);
        (void)mc::LeCancelamento(r.Objeto);
        for (bool cte : {true, false}) {
            const QList<mc::TDocumento> docs = mc::LePagina(r.Objeto, cte);
            const vcl::TSOAPNode* itens = r.Objeto.Child(QStringLiteral("Itens"));
            if (docs.size() > (itens ? itens->Children.size() : 0)) std::abort();
            for (const mc::TDocumento& d : docs) {
                (void)mc::LetraCTe(d.Situacao);
                (void)mc::LetraMDFe(d.Situacao);
                (void)QByteArray::fromBase64(d.PDF.toLatin1());
            }
        }
    }
    return 0;
}
