// The point of sale's reprint of a coupon, its PDF on the screen and its
// e-mail to the addresses the point of sale collected, through the server.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO_Arquivos.h"
#include "platform/net/Download.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"

namespace kaldo {

using namespace vcl;

namespace {
const char* kTracos = "----------------------------------------";
}

void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, TCustomRichEdit* mmFita) {
    Q_UNUSED(mmFita);
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, TCustomRichEdit* mmFita) {
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    const QString chave = chave_acesso.trimmed();
    if (!chave.isEmpty()) {
        ChaveNFCeConferida(chave);
        // The NF-e branch's request; the address is checked before anything is
        // fetched, and only a file that arrived is opened.
        const QString endereco = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/imprime?chavenota=") + chave +
                                               QStringLiteral("&url=1&ModoImpressao=PDF"));
        validaException(endereco);
        AbreArquivo(DownloadToTempFile(*IdHTTP1, endereco, ServerURL, chave + QStringLiteral(".pdf")));
    }
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
}

QString TF_eDoc::enviarEmailManager(const QString& emails, const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    // One line each: a stored key must not bring lines of its own.
    const QStringList linhas{QStringLiteral("EmailDestinatario=") + emails, QStringLiteral("ChaveNota=") + ChaveNFCeConferida(chave)};
    return requisitarPostTexto(TipoEnvio == teNFCE ? QStringLiteral("/DorivezOZUZud/nfce/email")
                                                   : QStringLiteral("/DorivezOZUZud/nfe/email"),
                               CodificaBase64(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TCustomRichEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
    Q_UNUSED(idCupom);
    if (Emails.isEmpty()) return;
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, 0);
    QString resposta;
    auto fecho = [&] {
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
        RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
        RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    };
    try {
        resposta = enviarEmailManager(Emails, Chave_Acesso, TipoEnvio);
        validaException(resposta);
    } catch (...) {
        fecho();
        throw;
    }
    fecho();
}

} // namespace kaldo
