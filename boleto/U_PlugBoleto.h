// The client of the boleto-registration service PlugBoleto: registers
// titles, fetches each registered title's PDF into the title's stored
// boletos, and prints or opens one PDF of a batch. Each operation works on a
// dataset the caller opened and makes its own HTTP clients from the settings
// under "Software\Kaldo\PlugBoleto" (none built in; the token never goes into
// a log, a dialog or an error text).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vcl {
class TDataSet;
class TQuery;
class TRichEdit;
}

namespace kaldo {

// One downloaded boleto on its way to KALDO_FIN.TITULO_RECEBER_BOLETO.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// Registers every title of `titulos` (one post each) and stores each id the
// service gives; `observacao` is reopened per title for its remark (the
// caller binds it from the current row); `log` may be null.
void RegistraBoletosPlugBoleto(vcl::TDataSet* titulos, vcl::TQuery* observacao, vcl::TRichEdit* log);
// Looks each registered title up, downloads its PDF and stores it.
void ConsultaBoletoPlugBoleto(vcl::TDataSet* titulos, const QString& modulo, const QString& origem,
                              const QString& justificativa);
// One PDF of every registered title, "Print"ed or "Open"ed (any other action
// only saves it) from `pasta` (with its separator), else the private
// temporary folder.
void ImprimeBoletosPlugBoleto(vcl::TDataSet* titulos, const QString& acao, const QString& pasta, vcl::TRichEdit* log);

// The message lines of a remark already filled: up to eight sentences, each
// trimmed, cut to 70 characters and in plain ASCII (an empty text for an
// empty sentence position).
QStringList LinhasMensagemPlugBoleto(const QString& texto);
// The remark of the current row of `titulos` with its placeholders replaced.
QString ObservacaoPlugBoleto(vcl::TDataSet* titulos, vcl::TQuery* observacao);
// The title objects of every row of `titulos`, as the registration sends them.
QString CorpoRegistroPlugBoleto(vcl::TDataSet* titulos, vcl::TQuery* observacao);
// Stores one boleto; the database's message in a message box when it fails.
void GravaBoletoPlugBoleto(const TDadosBoleto& dados);

// The settings' key and names.
inline constexpr const char* kChavePlugBoleto = "Software\\Kaldo\\PlugBoleto";

} // namespace kaldo
