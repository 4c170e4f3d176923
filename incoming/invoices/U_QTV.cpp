#include "incoming/invoices/U_QTV.h"

#include "core/U_KALDO_Texto.h"
#include "platform/net/SOAP.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace vcl;

const char* const kCaminhoIQTV = "/XmlDbWS.dll/soap/IQTV";
const char* const kNamespaceIQTV = "urn:U_QTV-IQTV";
const char* const kChaveServicoIQTV = "Software\\Kaldo\\XmlDb";
const char* const kValorServicoIQTV = "URL";
const char* const kChaveSenhaXml = "Software\\Kaldo\\XmlDb\\Senha";

QList<NFeStruct> LeNotasDestinadas(const TSOAPNode& resposta) {
    QList<NFeStruct> r;
    if (resposta.Children.isEmpty()) return r;
    for (const TSOAPNode& item : resposta.Children.first().Children) {
        NFeStruct n;
        n.chave = item.ChildText(QStringLiteral("chave"));
        n.situacao = item.ChildText(QStringLiteral("situacao"));
        n.serie = item.ChildText(QStringLiteral("serie"));
        n.dtautorizacao = item.ChildText(QStringLiteral("dtautorizacao"));
        n.dtemissao = item.ChildText(QStringLiteral("dtemissao"));
        n.dtcancelamento = item.ChildText(QStringLiteral("dtcancelamento"));
        n.docdestinatario = item.ChildText(QStringLiteral("docdestinatario"));
        n.nomedestinatario = item.ChildText(QStringLiteral("nomedestinatario"));
        n.cnpj = item.ChildText(QStringLiteral("cnpj"));
        n.nnf = item.ChildText(QStringLiteral("nnf"));
        n.codnf = item.ChildText(QStringLiteral("codnf"));
        n.xmldestinatario = item.ChildText(QStringLiteral("xmldestinatario"));
        n.eventos = item.ChildText(QStringLiteral("eventos"));
        n.email = item.ChildText(QStringLiteral("email"));
        r.append(n);
    }
    return r;
}

IQTV::IQTV(const QString& base, const QString& caFile) : cliente_(std::make_unique<TSOAPClient>()) {
    cliente_->Style = TSOAPStyle::Rpc;
    cliente_->Namespace = QString::fromLatin1(kNamespaceIQTV);
    QString b = base;
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    cliente_->URL = b + QLatin1String(kCaminhoIQTV);
    cliente_->CAFile = caFile;
}

IQTV::~IQTV() = default;

QList<NFeStruct> IQTV::ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                               const QString& datafinal, int limit, const QString& customwhere) {
    const QString s = QStringLiteral("xsd:string");
    const TSOAPNode resposta = cliente_->Call(
        QStringLiteral("ConsultaNotasDestinadas"),
        {TSOAPNode(QStringLiteral("grupo"), grupo, s), TSOAPNode(QStringLiteral("cnpj"), cnpj, s),
         TSOAPNode(QStringLiteral("datainicial"), datainicial, s), TSOAPNode(QStringLiteral("datafinal"), datafinal, s),
         TSOAPNode(QStringLiteral("limit"), QString::number(limit), QStringLiteral("xsd:int")),
         TSOAPNode(QStringLiteral("customwhere"), customwhere, s)});
    return LeNotasDestinadas(resposta);
}

QString EnderecoIQTV(const QString& serverURL) {
    const QString s = ReadSetting(QLatin1String(kChaveServicoIQTV), QLatin1String(kValorServicoIQTV)).trimmed();
    return s.isEmpty() ? serverURL : s;
}

QString SenhaXml(double empresa) {
    return ReadSetting(QLatin1String(kChaveSenhaXml), QStringLiteral("Empresa") + QString::number(static_cast<long long>(empresa)));
}

QString EnderecoServidorXml(const QString& host, const QString& porta) {
    const QString h = host.trimmed();
    const bool tls = h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const bool http = h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    const QString nome = tls ? h.mid(8) : http ? h.mid(7) : h;
    if (!HostValido(nome)) throw Exception(QStringLiteral("Atenção! Host do eDoc inválido (XML_HOST): ") + host);
    bool ok = false;
    const int p = porta.trimmed().toInt(&ok);
    if (!ok || p < 1 || p > 65535) throw Exception(QStringLiteral("Atenção! Porta do eDoc inválida (XML_PORTA): ") + porta);
    return (tls ? QStringLiteral("https://") : QStringLiteral("http://")) +
           (nome.contains(u':') ? u'[' + nome + u']' : nome) + QLatin1Char(':') + QString::number(p);
}

QString ArquivoCAEDoc() { return ReadSetting(QStringLiteral("Software\\Kaldo\\eDoc"), QStringLiteral("ArquivoCA")); }

bool TemCaractereControle(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

} // namespace kaldo
