// Configuration and context look-ups of U_KALDO: every screen, dialog and
// layout asks the database through these. Each runs one statement on
// "Data_Base", copies what it needs and frees its query; none changes data.
//
// The column, table, field, key-field and condition arguments of the look-ups
// by name are SQL text written into the statement as given: expressions
// ("COUNT(1)"), table lists with aliases. Callers must pass program constants,
// never anything a user typed or a file or peer sent. Only key values come
// from data, and they are bound.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <memory>
#include <vector>

class QImage;

namespace vcl {
class TParams;
}

namespace kaldo {

// One column of KALDO.CONFIG_KALDO with its own type; Null when the table has no row.
vcl::Variant BuscaConfiguracao(const QString& coluna);
// `campo` of `tabela` where `campoChave` = valor [AND (condicao)]. The key is
// bound untyped as locale-free text (a number with a decimal point, a date
// "yyyy-mm-dd", a date-time "yyyy-mm-dd hh:mm:ss"), so numeric, text and date
// key columns all compare; a date key is passed as a QDate or QDateTime.
vcl::Variant BuscaValorCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                             const vcl::Variant& valor, const QString& condicao = QString());
// The fields (comma-separated list) of the row as a new parameter list, one
// parameter per field in field order, values as text; nullptr when no row.
// The key is bound as in BuscaValorCampo.
std::unique_ptr<vcl::TParams> BuscaCamposRegistro(const QString& campos, const QString& tabela,
                                                  const QString& campoChave, const vcl::Variant& valor,
                                                  const QString& condicao = QString());

// The login user of the session, upper case.
QString UsuarioAtual();
int CodigoUsuarioAtual();
vcl::Variant EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
// The text a screen puts into its own message for a database message: the
// error package's text, or the message itself when that is blank. Database
// errors propagate.
QString TraduzMensagemErro(const QString& mensagem);
QString NomeInstalacao();
// The session company's logo; nullptr when there is none or anything fails.
std::unique_ptr<QImage> LogotipoEmpresa();
QString RamoAtividadeEmpresa(double codigoEmpresa);
// The server's date and time; a session's setting kaldo.data_hora_servidor fixes it.
vcl::TDateTime DataHoraServidor();
QString NomeEstacao();

// Next value of a named sequence; "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString& nomeSequence);

int EntidadeAtiva(double idEntidade);
bool CategoriaPedidoAtiva(double sequencialCategoriaPedido);
bool RecursoIntegracaoExiste(const QString& nomeApi, const QString& nomeRecurso);
int VerificaLiberacaoVencimentoPagar(const QString& numeroTitulo, const QString& usuarioLiberado,
                                     vcl::TDateTime dataVencimento, double codigoFornecedor,
                                     double codigoEmpresa);
// Warns and aborts silently when the user may not manifest a CT-e.
void VerificaPermissaoCTe();
bool PermiteAcao(const QString& acao, const QString& nomeForm);

// The "*BDE*" parameter lines the host left in KALDO.KALDO_SESSION (each
// followed by a line break); the rows are deleted, nothing is committed.
// Rows it cannot turn into lines raise vcl::Exception and stay in the table.
QString LeParametrosSessaoBDE();
// One row of KALDO.KALDO_SESSION as read: its NAME and C_VALUE.
struct LinhaSessao {
    QString nome;
    QString valor;
};
// The parameter lines of `linhas`, in their order: "*BDE*" removed from each
// name, then "NOME=valor" and a line break. A name holding '=' or a line
// break, or a value with a line break, would read back as another parameter:
// refused with a vcl::Exception naming the row (1-based) and the field.
QString LinhasSessaoBDE(const std::vector<LinhaSessao>& linhas);

bool CNPJValido(const QString& cnpj);
void FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                QString& resultado, double parcela, double codigoEmpresa);

} // namespace kaldo
