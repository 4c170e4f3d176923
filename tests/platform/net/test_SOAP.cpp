// SOAP 1.1 and 1.2 envelopes written and read, and the client against a fake peer.
#include "platform/net/IdHTTP.h"
#include "platform/net/SOAP.h"
#include "tests/support/FakeRestPeer.h"

#include <gtest/gtest.h>

using namespace vcl;
using kaldo::test::FakeRestPeer;
using kaldo::test::FakeRestReply;

namespace {

// Only the tests that talk to a peer use this fixture. The pure envelope tests keep the separate
// suite name SoapEnvelope, because gtest doesn't allow TEST and TEST_F under one suite name.
class Soap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.Start()); }
    FakeRestPeer peer;
};

} // namespace

// In Document style the operation element declares the service namespace as its default, so every
// part below inherits it without a prefix. The whole text is compared, which also fixes the order
// of the attributes and the closing line break.
TEST(SoapEnvelope, DocumentLiteralQualifiesEveryPartInTheServiceNamespace) {
    TSOAPNode viagem(QStringLiteral("Viagem"));
    viagem.Add(QStringLiteral("Identificador"), QStringLiteral("12"));
    // The second argument is the number of decimals: 1234.56 with 1 is written as 1234.6.
    viagem.Add(QStringLiteral("Valor"), SOAPDecimal(1234.56, 1));
    // Add returns a reference to the new child, so further calls on it build the tree in place.
    TSOAPNode& entregas = viagem.Add(QStringLiteral("Entregas"));
    // The text holds an ampersand and angle brackets, which have to come out escaped or the
    // envelope would not be well-formed.
    entregas.Add(QStringLiteral("Entrega")).Add(QStringLiteral("Codigo"), QStringLiteral("C&<1>"));
    // The tree has to be complete by now, since naming it in the braced list copies it.
    const QByteArray xml = SOAPEnvelope(TSOAPStyle::Document, QStringLiteral("http://h/sivirafull/Service.asmx"),
                                        QStringLiteral("ImportarViagem"),
                                        {TSOAPNode(QStringLiteral("Login"), QStringLiteral("usuário")), viagem});
    // Compared as std::string, so that gtest prints a mismatch as readable text.
    EXPECT_EQ(QString::fromUtf8(xml).toStdString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
                             "<ImportarViagem xmlns=\"http://h/sivirafull/Service.asmx\"><Login>usuário</Login>"
                             "<Viagem><Identificador>12</Identificador><Valor>1234.6</Valor><Entregas><Entrega>"
                             "<Codigo>C&amp;&lt;1&gt;</Codigo></Entrega></Entregas></Viagem></ImportarViagem>"
                             "</soap:Body></soap:Envelope>\n").toStdString());
}

// In Rpc style only the operation is in the namespace, through the prefix ns1. The part stays
// unqualified and takes its xsi:type from the third constructor argument.
TEST(SoapEnvelope, RpcPutsTheOperationInItsNamespaceAndTypesTheParts) {
    const QByteArray xml = SOAPEnvelope(TSOAPStyle::Rpc, QStringLiteral("urn:U_QTV-IQTVCep"), QStringLiteral("ConsultaCep"),
                                        {TSOAPNode(QStringLiteral("cep"), QStringLiteral("01001000"),
                                                   QStringLiteral("xsd:string"))});
    const QString s = QString::fromUtf8(xml);
    EXPECT_TRUE(s.contains(QStringLiteral("<soap:Body soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                                          "<ns1:ConsultaCep xmlns:ns1=\"urn:U_QTV-IQTVCep\">"
                                          "<cep xsi:type=\"xsd:string\">01001000</cep></ns1:ConsultaCep>")))
        << qPrintable(s);
}

TEST(SoapEnvelope, ReplyElementsAreReadByLocalNameWhateverPrefixesAndAttributes) {
    // The word Praça is cut into two literals after its escaped bytes because the next letter,
    // "a", is also a hex digit and would be read as part of the escape.
    const QByteArray resposta =
        "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Header><x>ignorado</x></SOAP-ENV:Header><SOAP-ENV:Body>"
        "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_QTV-IQTVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
        "SOAP-ENC:arrayType=\"NS2:CepStruct[2]\" xmlns:NS2=\"urn:ActionWebService\">"
        "<item xsi:type=\"NS2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">3550308</cod_munic>"
        "<endereco>Pra\xc3\xa7" "a da S\xc3\xa9 &amp; arredores</endereco><bairro xsi:nil=\"true\"/></item>"
        "<NS2:item><cep>20000000</cep></NS2:item></return></NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // What comes back is the first element inside the Body, neither the envelope nor the Header
    // block before it.
    const TSOAPNode r = ReadSOAPReply(resposta);
    EXPECT_EQ(r.Name, QStringLiteral("ConsultaCepResponse"));
    const TSOAPNode* ret = r.Child(QStringLiteral("return"));
    ASSERT_NE(ret, nullptr);
    // One item has no prefix and the other has NS2. Both are found because the search goes by
    // local name, hence the size of 2.
    const auto itens = ret->ChildrenNamed(QStringLiteral("item"));
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0]->ChildText(QStringLiteral("cod_munic")), QStringLiteral("3550308"));
    EXPECT_EQ(itens[0]->ChildText(QStringLiteral("endereco")), QStringLiteral("Praça da Sé & arredores"));
    // The element is present but marked nil. The flag lets a caller tell that from an element with
    // empty text.
    EXPECT_TRUE(itens[0]->Child(QStringLiteral("bairro"))->Nil);
    EXPECT_EQ(itens[1]->ChildText(QStringLiteral("cep")), QStringLiteral("20000000"));
    // Only a node's own text counts. The text of its descendants is not gathered into it.
    EXPECT_TRUE(ret->Text.isEmpty());
}

TEST(SoapEnvelope, WhatIsNoEnvelopeIsRefused) {
    // Builds 300 open elements that are never closed, as a deeply nested and cut-off reply.
    QByteArray fundo = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
    for (int i = 0; i < 300; ++i) fundo += "<a>";
    // Well-formed XML is not enough: an Envelope without the SOAP namespace and a Body with no
    // element in it are refused as well. Every case raises the same ESOAPReadError.
    const QByteArray casos[] = {
        "",
        "not xml",
        "<Envelope><Body><x/></Body></Envelope>",   // no SOAP namespace
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body></soap:Body></soap:Envelope>",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><r>cortado",
        fundo,
    };
    for (const QByteArray& c : casos) {
        // The nested case is long, so only the first 80 bytes go into the trace.
        SCOPED_TRACE(c.left(80).constData());
        EXPECT_THROW(ReadSOAPReply(c), ESOAPReadError);
    }
}

TEST(SoapEnvelope, ValuesAreWrittenAsXmlSchemaWritesThem) {
    EXPECT_EQ(SOAPDecimal(1234.56, 1), QStringLiteral("1234.6"));
    EXPECT_EQ(SOAPDecimal(0, 1), QStringLiteral("0.0"));
    EXPECT_EQ(SOAPDecimal(-2.5), QStringLiteral("-2.5"));
    // Without a number of decimals, the value is written with as many digits as it takes to read
    // back the same double. The binary sum of 0.1 and 0.2 is not exactly 0.3, and that shows.
    EXPECT_EQ(SOAPDecimal(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    // XML Schema's decimal has no exponent form, so a million must be written out in full.
    EXPECT_EQ(SOAPDecimal(1e6), QStringLiteral("1000000"));
    EXPECT_EQ(SOAPBoolean(true), QStringLiteral("true"));
    EXPECT_EQ(SOAPBoolean(false), QStringLiteral("false"));
    // The trailing Z marks UTC, which comes from the time spec of the QDateTime.
    EXPECT_EQ(SOAPDateTime(QDateTime(QDate(2026, 12, 17), QTime(10, 5, 0), Qt::UTC)),
              QStringLiteral("2026-12-17T10:05:00Z"));
}

TEST_F(Soap, TheCallPostsTheEnvelopeWithItsActionAndReadsTheResponse) {
    // One scripted reply serves both passes of the loop. Its shape is the Document one even for
    // the Rpc call, as the reader goes by element names and not by the client's style.
    peer.Reply("POST", "/s.asmx",
               {200,
                "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                "<OpResponse xmlns=\"urn:x\"><OpResult><Id>7</Id></OpResult></OpResponse></soap:Body></soap:Envelope>",
                "text/xml; charset=utf-8"});
    for (TSOAPStyle estilo : {TSOAPStyle::Document, TSOAPStyle::Rpc}) {
        TSOAPClient c;
        c.URL = peer.BaseUrl() + "/s.asmx";
        c.Namespace = QStringLiteral("urn:x");
        c.Style = estilo;
        const TSOAPNode r = c.Call(QStringLiteral("Op"), {TSOAPNode(QStringLiteral("a"), QStringLiteral("1"))});
        // Call returns the OpResponse element, so the result is one level below it.
        EXPECT_EQ(r.Child(QStringLiteral("OpResult"))->ChildText(QStringLiteral("Id")), QStringLiteral("7"));
        const auto req = peer.LastRequest();
        // The action is derived from the namespace and the operation: joined by "#" in Rpc style
        // and by "/" in Document style, with the quotes as part of the header value.
        EXPECT_EQ(req.Header("SOAPAction"), estilo == TSOAPStyle::Rpc ? QByteArray("\"urn:x#Op\"") : QByteArray("\"urn:x/Op\""));
        EXPECT_EQ(req.Header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
        EXPECT_EQ(req.body, c.LastRequest());
    }
}

TEST_F(Soap, AFaultRaisesItsFaultStringAndOtherFailuresTheirOwnError) {
    TSOAPClient c;
    c.URL = peer.BaseUrl() + "/s";
    c.Namespace = QStringLiteral("urn:x");
    // SOAP 1.1 sends a fault with status 500, but one that arrives with 200 has to raise the same
    // ESOAPFault. The body is what decides, not the status.
    for (int status : {500, 200}) {
        peer.Reply("POST", "/s", {status, SOAPFaultEnvelope("soap:Server", "Viagem já cadastrada", "linha 3"), "text/xml"});
        try {
            c.Call(QStringLiteral("Op"), {});
            // Unlike FAIL(), this doesn't leave the test, so the second status is still tried.
            ADD_FAILURE() << "no fault raised";
        } catch (const ESOAPFault& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Viagem já cadastrada"));
            EXPECT_EQ(e.FaultCode(), QStringLiteral("soap:Server"));
            EXPECT_EQ(e.Detail(), QStringLiteral("linha 3"));
        }
    }
    // A 500 whose body is no envelope stays an HTTP error. With status 200 the same lack of an
    // envelope is a read error, and a refused connection is a socket error, so callers can tell
    // the four outcomes apart by type.
    peer.Reply("POST", "/s", {500, "<html>erro interno</html>", "text/html"});
    EXPECT_THROW(c.Call(QStringLiteral("Op"), {}), EIdHTTPProtocolException);
    peer.Reply("POST", "/s", {200, "ok", "text/plain"});
    EXPECT_THROW(c.Call(QStringLiteral("Op"), {}), ESOAPReadError);
    c.URL = "http://127.0.0.1:" + QString::number(FakeRestPeer::ClosedPort()) + "/s";
    EXPECT_THROW(c.Call(QStringLiteral("Op"), {}), EIdSocketError);
}

// Nodes with a namespace of their own get the prefixes q1, q2 in the order they are met, all
// declared once on the operation. Nodes without one, such as Item, fall under the operation's
// default namespace.
TEST(SoapEnvelope, Soap12WritesTheHeaderInTheEnvelopeAndTheDataContractsOnTheOperation) {
    TSOAPNode carga(QStringLiteral("carga"));
    TSOAPNode& pessoa = carga.Add(QStringLiteral("Pessoa"));
    pessoa.Namespace = QStringLiteral("urn:a");
    pessoa.Add(QStringLiteral("Nome"), QStringLiteral("Zé")).Namespace = QStringLiteral("urn:b");
    carga.Add(QStringLiteral("Item"));
    const QByteArray xml = SOAP12Envelope(QStringLiteral("http://tempuri.org/"), QStringLiteral("Op"), {carga},
                                          {TSOAPNode(QStringLiteral("Token"), QStringLiteral("t1"))});
    EXPECT_EQ(QString::fromUtf8(xml).toStdString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\">"
                             "<SOAP-ENV:Header><SOAP-ENV:Token>t1</SOAP-ENV:Token></SOAP-ENV:Header><SOAP-ENV:Body>"
                             "<Op xmlns=\"http://tempuri.org/\" xmlns:q1=\"urn:a\" xmlns:q2=\"urn:b\"><carga>"
                             "<q1:Pessoa><q2:Nome>Zé</q2:Nome></q1:Pessoa><Item/></carga></Op>"
                             "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n")
                  .toStdString());
    // The header was given no namespace and was therefore written with the envelope's prefix, so
    // on reading it carries the SOAP 1.2 envelope namespace.
    const QList<TSOAPNode> cabecalho = ReadSOAPHeaders(xml);
    ASSERT_EQ(cabecalho.size(), 1);
    EXPECT_EQ(cabecalho[0].Namespace, QString::fromLatin1(kSOAP12EnvelopeNS));
    // The same reader takes both versions. The namespace has to come back resolved from q1 to
    // urn:a.
    const TSOAPNode corpo = ReadSOAPReply(xml);
    EXPECT_EQ(corpo.Child(QStringLiteral("carga"))->Child(QStringLiteral("Pessoa"))->Namespace, QStringLiteral("urn:a"));
}

TEST_F(Soap, ASoap12CallCarriesItsActionInTheContentTypeAndTheHookShapesWhatLeaves) {
    // Script queues replies for successive calls: the first call gets the result, the second the
    // fault.
    peer.Script("POST", "/c.svc",
                {{200,
                  "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><OpResponse "
                  "xmlns=\"http://tempuri.org/\"><OpResult>9</OpResult></OpResponse></s:Body></s:Envelope>",
                  "application/soap+xml; charset=utf-8"},
                 {500, SOAP12FaultEnvelope("s:Sender", "Token inválido", "sem token"), "application/soap+xml"}});
    TSOAPClient c;
    c.URL = peer.BaseUrl() + "/c.svc";
    c.Namespace = QStringLiteral("http://tempuri.org/");
    c.Version = TSOAPVersion::Soap12;
    // Set by hand because the address has a contract name, ICargas, that can't be derived from the
    // namespace and the operation.
    c.Action = QStringLiteral("http://tempuri.org/ICargas/Op");
    c.Headers = {TSOAPNode(QStringLiteral("Token"), QStringLiteral("t1"))};
    // The hook gets the finished bytes by reference and may rewrite them. The replacement matches
    // the exact text of the tags, so it depends on the header being written with this prefix and
    // without attributes.
    c.OnBeforeExecute = [](const QString&, QByteArray& req) {
        req.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">").replace("</SOAP-ENV:Token>", "</Token>");
    };
    EXPECT_EQ(c.Call(QStringLiteral("Op"), {}).ChildText(QStringLiteral("OpResult")), QStringLiteral("9"));
    const auto req = peer.LastRequest();
    EXPECT_EQ(req.Header("Content-Type"),
              QByteArray("application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICargas/Op\""));
    // SOAP 1.2 has no SOAPAction header. The action is a parameter of the content type instead.
    EXPECT_TRUE(req.Header("SOAPAction").isEmpty());
    // LastRequest holds the bytes after the hook ran, so it shows what really went over the wire.
    EXPECT_EQ(req.body, c.LastRequest());
    EXPECT_TRUE(req.body.contains("<Token xmlns=\"Token\">t1</Token>"));
    try {
        c.Call(QStringLiteral("Op"), {});
        ADD_FAILURE() << "no fault raised";
    } catch (const ESOAPFault& e) {
        // The 1.2 fault is laid out differently from the 1.1 one, yet its reason, code and detail
        // are read through the same three accessors.
        EXPECT_EQ(e.Message(), QStringLiteral("Token inválido"));
        EXPECT_EQ(e.FaultCode(), QStringLiteral("s:Sender"));
        EXPECT_EQ(e.Detail(), QStringLiteral("sem token"));
    }
    // The raw reply stays available after the throw, so a caller can still log it.
    EXPECT_TRUE(c.LastResponse().contains("Token inválido"));
}
