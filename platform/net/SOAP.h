// SOAP 1.1 and 1.2 envelopes over the blocking HTTP exchange: a request
// written in document/literal style (the operation element in the service
// namespace, its parts qualified by it) or rpc style (the operation element in
// its own namespace, unqualified parts with their xsi:type, SOAP encoding),
// with optional header elements, and the reply read into a tree of elements by
// local name, whatever prefixes and encoding attributes it carries. A Fault of
// either version raises ESOAPFault.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace vcl {

// The service's Fault: the message is its faultstring.
class ESOAPFault : public Exception {
public:
    ESOAPFault(QString faultString, QString faultCode = QString(), QString detail = QString())
        : Exception(std::move(faultString)), code_(std::move(faultCode)), detail_(std::move(detail)) {}
    const char* ClassName() const override { return "ESOAPFault"; }
    const QString& FaultCode() const { return code_; }
    const QString& Detail() const { return detail_; }

private:
    QString code_, detail_;
};

// A reply that is no SOAP envelope (not XML, no Body, nesting too deep).
VCL_EXCEPTION_CLASS(ESOAPReadError, Exception)

// One element of a message: a leaf holds Text, a structure its Children in
// order. Names are local names (no prefix).
struct TSOAPNode {
    QString Name;
    QString Text;
    QString XsiType;   // written in rpc style ("xsd:string"); read as found
    // Written: the element's own namespace (empty: its parent's). Read: the
    // namespace the element was found in.
    QString Namespace;
    bool Nil = false;  // xsi:nil="true"
    QList<TSOAPNode> Children;

    TSOAPNode() = default;
    explicit TSOAPNode(QString name, QString text = QString(), QString type = QString())
        : Name(std::move(name)), Text(std::move(text)), XsiType(std::move(type)) {}

    TSOAPNode& Add(const QString& name, const QString& text = QString(), const QString& type = QString());
    TSOAPNode& Add(TSOAPNode child);
    // The first child of that local name; null when there is none.
    const TSOAPNode* Child(const QString& name) const;
    // Its text; empty when absent.
    QString ChildText(const QString& name) const;
    QList<const TSOAPNode*> ChildrenNamed(const QString& name) const;
};

enum class TSOAPStyle { Document, Rpc };
enum class TSOAPVersion { Soap11, Soap12 };

extern const char* const kSOAPEnvelopeNS;   // "http://schemas.xmlsoap.org/soap/envelope/"
extern const char* const kSOAP12EnvelopeNS; // "http://www.w3.org/2003/05/soap-envelope"
extern const char* const kSOAPEncodingNS;   // "http://schemas.xmlsoap.org/soap/encoding/"

// The whole request envelope, UTF-8 with its declaration.
QByteArray SOAPEnvelope(TSOAPStyle style, const QString& ns, const QString& operation,
                        const QList<TSOAPNode>& parts);
// A SOAP 1.2 document envelope (prefix "SOAP-ENV"): the header elements
// without a namespace of their own are written in the envelope's, as
// "<SOAP-ENV:Name>"; the operation element declares `ns` as the default one.
QByteArray SOAP12Envelope(const QString& ns, const QString& operation, const QList<TSOAPNode>& parts,
                          const QList<TSOAPNode>& headers = {});
// The Body's first element of a reply envelope; ESOAPFault for a Fault,
// ESOAPReadError for anything else that is not an envelope.
TSOAPNode ReadSOAPReply(const QByteArray& xml);
// A Fault envelope (the peers' and the tests' side).
QByteArray SOAPFaultEnvelope(const QString& faultCode, const QString& faultString, const QString& detail = QString());
QByteArray SOAP12FaultEnvelope(const QString& code, const QString& reason, const QString& detail = QString());
// The Header's elements of an envelope of either version (the peers' side);
// ESOAPReadError when it is no envelope.
QList<TSOAPNode> ReadSOAPHeaders(const QByteArray& xml);

// Values as XML Schema writes them, whatever the process's formats.
QString SOAPDecimal(double v, int decimals = -1);   // "." always; -1: shortest exact text
QString SOAPBoolean(bool v);                        // "true" / "false"
QString SOAPDateTime(const QDateTime& utc);         // "2026-12-17T10:00:00Z"

// The client of one service port.
class TSOAPClient : public TComponent {
    VCL_CLASS(TSOAPClient, TComponent)
public:
    explicit TSOAPClient(TComponent* owner = nullptr);

    QString URL;        // the endpoint called
    QString Namespace;  // of the operation element
    TSOAPStyle Style = TSOAPStyle::Document;
    TSOAPVersion Version = TSOAPVersion::Soap11;
    // The action of the calls; empty: Namespace + separator + operation.
    QString Action;
    // Header elements of every request (SOAP 1.2 only).
    QList<TSOAPNode> Headers;
    // Runs on the serialized request just before it leaves; what it leaves
    // in the text is sent and kept as LastRequest.
    std::function<void(const QString& operation, QByteArray& request)> OnBeforeExecute;
    // SOAPAction = Namespace + separator + operation: "/" for document
    // services (.asmx), "#" for rpc ones.
    QString ActionSeparator() const { return Style == TSOAPStyle::Rpc ? QStringLiteral("#") : QStringLiteral("/"); }
    int ConnectTimeout = 15000;
    int ReadTimeout = 60000;
    QString CAFile;   // empty: the system's store

    // Sends the operation and returns the reply's Body element
    // ("<operation>Response"). Transport failures raise the EIdSocketError
    // family, a Fault ESOAPFault (with any HTTP status), another status
    // EIdHTTPProtocolException.
    TSOAPNode Call(const QString& operation, const QList<TSOAPNode>& parts);

    const QByteArray& LastRequest() const { return lastRequest_; }
    const QByteArray& LastResponse() const { return lastResponse_; }

private:
    QByteArray lastRequest_, lastResponse_;
};

} // namespace vcl
