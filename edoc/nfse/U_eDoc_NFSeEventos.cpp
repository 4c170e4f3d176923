// The NFS-e lines of the cancel and export buttons: the server's cancellation
// of one RPS and the download of its XML into the chosen folder.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace kaldo {

using namespace vcl;

namespace {

// Reads a field of the current row as text, so the dataset must be open and positioned.
QString Campo(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }

} // namespace

// Asks the server to cancel one RPS and fills retorno as if a consultation had reported it
// cancelled. The series and number come from the current row of Q_cancelamento, which the caller
// must already have opened for this same id_nota_fiscal.
void TF_eDoc::cancelarNFSeServidor(double id_nota_fiscal, TRetornoManager& retorno) {
    const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("NomeCidade"), cidadeNFSe()},
        {QStringLiteral("SerieRPS"), Campo(Q_cancelamento, "serie")},
        {QStringLiteral("NumRPS"), Campo(Q_cancelamento, "numero_documento")},
        {QStringLiteral("IDIntegracao"), QString::number(id_nota_fiscal, 'g', 15)},
        {QStringLiteral("CNPJ"), Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString()},
        {QStringLiteral("Grupo"), Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString()}};
    exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
    exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfse/cancela"), campos);
    // Throws on an error reply, before retorno or the success message is touched.
    validaException(resposta);
    // A reply that is not an error counts as done: the municipality gives no
    // protocol, the date is the server's.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The date is taken from the database clock, not the workstation's, and arrives as finished
    // text, so regional settings cannot change its format.
    q.SQL().Add(QStringLiteral("SELECT to_char(LOCALTIMESTAMP(0), 'DD/MM/YYYY') hoje"));
    q.Open();
    // Starts from an empty record so that nothing from an earlier document remains in the fields
    // not set below.
    retorno = TRetornoManager();
    retorno.id_documento = id_nota_fiscal;
    retorno.situacao = QStringLiteral("C");
    retorno.protocoloCancelamento.clear();
    retorno.dataCancelamento = q.FieldByName(QStringLiteral("hoje"))->AsString();
    // Set last, so it is only there once the server has accepted the cancellation and the date has
    // been read.
    vMensagemCancelamento = QStringLiteral("Cancelamento de NFSe feito com sucesso!");
}

// Gets the XML in two steps: the server first answers with an address, then the file behind it is
// downloaded and written to the folder as the invoice number plus ".xml". This reopens
// Q_cancelamento, so a row the caller had there is replaced.
void TF_eDoc::exportarXMLNFSe(double id_nota_fiscal, const QString& caminho) {
    try {
        Q_cancelamento->Close();
        Q_cancelamento->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
        Q_cancelamento->Open();
        const QString numero = Campo(Q_cancelamento, "numero_documento");
        // The number names the file: digits only, nothing that could leave the folder.
        static const QRegularExpression numeroValido(QStringLiteral("^[0-9]{1,15}$"));
        // An empty number, one of more than 15 digits or one like "12/3" stops the export before
        // any request is made.
        if (!numeroValido.match(numero).hasMatch()) throw Exception(QStringLiteral("Número de NFS-e inválido: ") + numero);
        // A null date has to become an empty string, because formatting it would send the zero
        // date as the filter.
        const QString data = Q_cancelamento->FieldByName(QStringLiteral("data_emissao"))->IsNull()
                                 ? QString()
                                 : FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                  Q_cancelamento->FieldByName(QStringLiteral("data_emissao"))->AsDateTime());
        // The export works on ranges, so both ends are set alike to get a single invoice: number
        // 57 gives NInicial=57 and NFinal=57, with its issue date as first and last day.
        const QStringList linhas = {QStringLiteral("DtInicial=") + data,        QStringLiteral("DtFinal=") + data,
                                    QStringLiteral("NInicial=") + numero,       QStringLiteral("NFinal=") + numero,
                                    QStringLiteral("Tipo=EMISSAO"),             QStringLiteral("NomeCidade=") + cidadeNFSe(),
                                    QStringLiteral("URL=1"),
                                    QStringLiteral("CNPJ=") + Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString()};
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        const QString endereco = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/nfse/exportaxml"),
                                                     CodificaBase64(linhas.join(QStringLiteral("\r\n"))));
        // The reply is either an error or the address, so it is checked before being used for the
        // download.
        validaException(endereco);
        // Only the document server's own host is fetched.
        const QString baixado =
            DownloadToTempFile(*IdHTTP1, endereco, ServerURL, QStringLiteral("nfse_") + numero + QStringLiteral(".xml"));
        QFile origem(baixado);
        QByteArray bytes;
        if (origem.open(QIODevice::ReadOnly)) bytes = origem.readAll();
        origem.close();
        // The content is already in memory, so the temporary copy goes before the target is
        // written and doesn't stay behind if that write fails.
        QFile::remove(baixado);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an existing XML of the same name intact.
        QSaveFile arquivo(QDir(caminho).filePath(numero + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) < 0 || !arquivo.commit())
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") +
                            arquivo.errorString());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + e.Message();
        MessageDlg(texto, mtError, mbOKOnly);
        habilitarBotoes(true, true);
        // Thrown again after the dialog so that the caller knows this export failed; the text
        // already carries the prefix the user saw.
        throw Exception(texto);
    }
}

} // namespace kaldo
