// The freight platform's four SOAP 1.2 services (Cargas.svc, NFe.svc, CTe.svc,
// MDFe.svc): their addresses, contracts and actions, the namespaces of the
// data contracts, the enumerations by name, the request adjustment, the reply
// envelope and the objects read from it, the success ranges of each operation
// and the conversions of reply values. No form and no query: the screen
// builds the requests from its datasets and the fuzz target reads replies.
#pragma once

#include "platform/net/SOAP.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kaldo::multicte {

enum TServico { svCargas = 0, svNFe = 1, svCTe = 2, svMDFe = 3 };

// "Cargas.svc" ... by service number.
QString ArquivoServico(TServico s);
// The base address, a "/" and the service file (the base as stored).
QString URLServico(const QString& base, TServico s);
// "ICargas", "INFe", "ICTe", "IMDFe".
QString Contrato(TServico s);

extern const char* const kServiceNS;   // "http://tempuri.org/"
// "http://schemas.datacontract.org/2004/07/" + name.
QString DataContract(const QString& nome);
// The data-contract namespaces by their role.
QString NsCarga();         // Dominio.ObjetosDeValor.WebService.Carga
QString NsPessoas();       // Dominio.ObjetosDeValor.Embarcador.Pessoas
QString NsLocalidade();    // Dominio.ObjetosDeValor.Embarcador.Localidade
QString NsObjetos();       // Dominio.ObjetosDeValor
QString NsFilial();        // Dominio.ObjetosDeValor.Embarcador.Filial
QString NsCargaEmb();      // Dominio.ObjetosDeValor.Embarcador.Carga
QString NsPedido();        // Dominio.ObjetosDeValor.Embarcador.Pedido
QString NsNFe();           // Dominio.ObjetosDeValor.Embarcador.NFe
QString NsFrota();         // Dominio.ObjetosDeValor.Embarcador.Frota
QString NsCTe();           // Dominio.ObjetosDeValor.WebService.CTe
QString NsSGT();           // SGT.WebService
QString NsEnumeradores();  // Dominio.ObjetosDeValor.Embarcador.Enumeradores
QString NsArrays();        // the .NET serialization arrays (list of int)

// Enumerations written and read by name: the names in ordinal order.
const QStringList& TipoRodado();
const QStringList& TipoCarroceria();
const QStringList& TipoModeloVeicularCarga();
const QStringList& SituacaoCarga();
// The name of an ordinal; the first name outside the range.
QString NomeEnum(const QStringList& nomes, int ordinal);

// The four substitutions on the serialized request (header token into the
// namespace "Token", the Produto and Motorista items into their contracts).
void AjustaRequisicao(QByteArray& xml);

// The stored XML as the platform takes it: the text in the workstation's
// ANSI code page (Windows-1252, what it cannot hold becomes "?"), as UTF-16
// little-endian bytes without byte-order mark.
QByteArray TextoParaBytes(const QString& texto);

// Whether the operation's CodigoMensagem counts as success.
bool Sucesso(const QString& operacao, int codigo);

// The result envelope of a reply: `<op>Response/<op>Result`.
struct TRetorno {
    int CodigoMensagem = 0;
    QString Mensagem;
    vcl::TSOAPNode Objeto;   // empty name when the reply has none
};
// ESOAPReadError when the body is not the operation's answer or the code is
// no number.
TRetorno LeRetorno(const vcl::TSOAPNode& corpo, const QString& operacao);

struct TProtocolos {
    int Carga = 0, Pedido = 0;
};
TProtocolos LeProtocolos(const vcl::TSOAPNode& objeto);
// The SituacaoCarga name of the list's first CargaSituacao; empty without one.
QString LeSituacaoCarga(const vcl::TSOAPNode& objeto);

struct TCancelamento {
    QString DataCancelamento, MotivoCancelamento, MotivoRejeicaoCancelamento, SituacaoCancelamento, UsuarioERP;
};
TCancelamento LeCancelamento(const vcl::TSOAPNode& objeto);

// One CT-e or MDF-e of a page.
struct TDocumento {
    QString Chave, DataEmissao, PDF, XML, Situacao;   // Situacao: SituacaoCTeSefaz / StatusMDFe
    int Numero = 0, Serie = 0;
    QList<int> ProtocolosDePedidos;
};
// The first NumeroTotalDeRegistro items of the page (never more than there are).
QList<TDocumento> LePagina(const vcl::TSOAPNode& objeto, bool cte);

// The one-letter situations stored for the platform's CT-e and MDF-e
// situations; empty for a name outside the tables.
QString LetraCTe(const QString& situacaoSefaz);
QString LetraMDFe(const QString& status);

} // namespace kaldo::multicte
