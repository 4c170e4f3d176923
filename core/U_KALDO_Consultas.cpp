#include "core/U_KALDO_Consultas.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QImage>

#include <charconv>

namespace kaldo {

using vcl::TQuery;
using vcl::Variant;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// A query of the routine's own on the library's session.
std::unique_ptr<TQuery> NovaConsulta() {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(kDataBase);
    return q;
}

// The key as the text the server reads the same whatever the session's date
// style or the workstation's formats: numbers with a decimal point, dates as
// ISO text. Bound untyped, so the key column's own type decides.
QString TextoDaChave(const Variant& valor) {
    if (vcl::VarIsNull(valor)) return QString();
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, valor.toDouble());
        return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        const QTime t = dt.time();
        if (t == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
               t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    }
    default:
        return vcl::VarToStr(valor);
    }
}

} // namespace

Variant BuscaConfiguracao(const QString& coluna) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KALDO.CONFIG_KALDO"));
    q->Open();
    if (q->IsEmpty()) return vcl::Null();
    // An expression ("COUNT(1)") gets a name of the server's own: it is the one field.
    vcl::TField* f = q->FindField(coluna.trimmed());
    return (f ? f : q->Fields()[0])->Value();
}

static void MontaConsultaRegistro(TQuery& q, const QString& campos, const QString& tabela,
                                  const QString& campoChave, const QString& condicao) {
    q.SQL().Add(QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                campoChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty()) q.SQL().Add(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
}

Variant BuscaValorCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                        const Variant& valor, const QString& condicao) {
    auto q = NovaConsulta();
    MontaConsultaRegistro(*q, campo, tabela, campoChave, condicao);
    q->ParamByName(QStringLiteral("1")).SetAsString(TextoDaChave(valor));
    q->Open();
    if (q->IsEmpty()) return vcl::Null();
    return q->Fields()[0]->Value();
}

std::unique_ptr<vcl::TParams> BuscaCamposRegistro(const QString& campos, const QString& tabela,
                                                  const QString& campoChave, const Variant& valor,
                                                  const QString& condicao) {
    auto q = NovaConsulta();
    MontaConsultaRegistro(*q, campos, tabela, campoChave, condicao);
    // As text, as BuscaValorCampo does: a typed number would not compare with a text key.
    q->ParamByName(QStringLiteral("1")).SetAsString(TextoDaChave(valor));
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto lista = std::make_unique<vcl::TParams>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        vcl::TField* f = q->Fields()[i];
        vcl::TParam& p = lista->CreateParam(f->DataType(), f->FieldName(), vcl::ptInputOutput);
        p.SetValue(f->IsNull() ? QString() : f->AsString());
    }
    return lista;
}

QString UsuarioAtual() {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select upper(session_user) \"USER\""));
    q->Open();
    return q->FieldByName(QStringLiteral("USER"))->AsString();
}

int CodigoUsuarioAtual() {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral(
        "select (select oid from pg_roles where rolname = session_user)::integer \"CODIGO_USER\""));
    q->Open();
    return static_cast<int>(q->FieldByName(QStringLiteral("CODIGO_USER"))->AsInteger());
}

Variant EmpresaAtual() {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select KALDO_PKG_KALDO.Get_Empresa() EMPRESA"));
    q->Open();
    vcl::TField* f = q->FieldByName(QStringLiteral("EMPRESA"));
    return f->IsNull() ? vcl::Null() : Variant(static_cast<int>(f->AsInteger()));
}

QString NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select RAZAO_SOCIAL NOME from KALDO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(codigoEmpresa);
    q->Open();
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("NOME"))->AsString().toUpper();
}

QString TraduzMensagemErro(const QString& mensagem) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select kaldo_pkg_erro.MENSAGEM_PKG(:mensagem) mensagem"));
    q->ParamByName(QStringLiteral("mensagem")).SetAsString(mensagem);
    q->Open();
    const QString resposta = q->FieldByName(QStringLiteral("mensagem"))->AsString();
    return resposta.trimmed().isEmpty() ? mensagem : resposta;
}

QString NomeInstalacao() {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select UPPER(min(name)) NAME from KALDO.parameters"));
    q->Open();
    return q->FieldByName(QStringLiteral("NAME"))->AsString();
}

std::unique_ptr<QImage> LogotipoEmpresa() {
    try {
        auto q = NovaConsulta();
        q->SQL().Add(QStringLiteral("SELECT LOGOTIPO FROM KALDO_FIS.EMPRESA"));
        q->SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = KALDO_PKG_KALDO.GET_EMPRESA()"));
        q->Open();
        if (q->IsEmpty() || q->FieldByName(QStringLiteral("LOGOTIPO"))->IsNull()) return nullptr;
        auto img = std::make_unique<QImage>();
        if (!img->loadFromData(q->FieldByName(QStringLiteral("LOGOTIPO"))->AsBytes())) return nullptr;
        return img;
    } catch (...) {
        // A logo is decoration: no failure reaches the layout that asks for it.
        return nullptr;
    }
}

QString RamoAtividadeEmpresa(double codigoEmpresa) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("SELECT RAMO_ATIVIDADE FROM KALDO_FIS.EMPRESA "));
    q->SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q->Open();
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("RAMO_ATIVIDADE"))->AsString();
}

vcl::TDateTime DataHoraServidor() {
    auto q = NovaConsulta();
    // The server-time function, which a session may fix (kaldo.data_hora_servidor).
    q->SQL().Add(QStringLiteral("SELECT kaldo.data_hora_servidor() \"Data\""));
    q->Open();
    return q->FieldByName(QStringLiteral("Data"))->AsDateTime();
}

QString NomeEstacao() {
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString limpo = cliente.trimmed();
    QString nome = cliente;
    if (limpo.isEmpty() || limpo == QLatin1String("Console") || limpo == QLatin1String("MS Sans Serif") ||
        limpo.size() < 4 || cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF)))
        nome = vcl::MachineName().left(15);   // the system's buffer held 15 characters and the end mark
    return nome.toUpper();
}

double ProximoSequencial(const QString& nomeSequence) {
    const QString nome = nomeSequence.trimmed();
    try {
        auto q = NovaConsulta();
        // The name is bound and resolved by the server, never spliced into the text.
        q->SQL().Add(QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) SEQUENCIAL"));
        q->ParamByName(QStringLiteral("nome")).SetAsString(nome);
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const vcl::Exception&) {
        throw vcl::EDatabaseError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

int EntidadeAtiva(double idEntidade) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral(" select ativa "));
    q->SQL().Add(QStringLiteral("   from kaldo_ven.entidade "));
    q->SQL().Add(QStringLiteral("  where id_entidade = :id_entidade "));
    q->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(idEntidade);
    q->Open();
    if (q->IsEmpty()) return 0;
    return static_cast<int>(q->FieldByName(QStringLiteral("ativa"))->AsInteger());
}

bool CategoriaPedidoAtiva(double sequencialCategoriaPedido) {
    if (sequencialCategoriaPedido == 0) return true;
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral(" Select Ativa "));
    q->SQL().Add(QStringLiteral("   from kaldo_ven.categoria_pedido "));
    q->SQL().Add(QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(sequencialCategoriaPedido);
    q->Open();
    if (q->IsEmpty()) {
        vcl::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), vcl::MB_ICONWARNING);
        return false;
    }
    vcl::TField* ativa = q->FieldByName(QStringLiteral("Ativa"));
    if (!ativa->IsNull() && ativa->AsFloat() == 0) {
        vcl::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                        vcl::MB_ICONERROR);
        return false;
    }
    return true;
}

bool RecursoIntegracaoExiste(const QString& nomeApi, const QString& nomeRecurso) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select 1                                                      "));
    q->SQL().Add(QStringLiteral(" from kaldo_mat.integracao_api     ia                         "));
    q->SQL().Add(QStringLiteral(" ,    kaldo_mat.integracao_recurso ir                         "));
    q->SQL().Add(QStringLiteral("where upper(ir.nome_recurso) = upper(:NomeRecurso)            "));
    q->SQL().Add(QStringLiteral("  and ir.id_integracao_api   = ia.id_integracao_api           "));
    q->SQL().Add(QStringLiteral("  and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%') ESCAPE '' "));
    q->SQL().Add(QStringLiteral("  and ia.url                 is not null                      "));
    q->ParamByName(QStringLiteral("NomeRecurso")).SetAsString(nomeRecurso);
    q->ParamByName(QStringLiteral("nomeApi")).SetAsString(nomeApi);
    q->Open();
    return !q->IsEmpty();
}

int VerificaLiberacaoVencimentoPagar(const QString& numeroTitulo, const QString& usuarioLiberado,
                                     vcl::TDateTime dataVencimento, double codigoFornecedor,
                                     double codigoEmpresa) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select kaldo_fin_pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,"));
    q->SQL().Add(QStringLiteral(":codigo_fornecedor,"));
    q->SQL().Add(QStringLiteral(":numero_titulo,"));
    q->SQL().Add(QStringLiteral(":usuario_liberado,"));
    q->SQL().Add(QStringLiteral(":data_vencimento )liberacao"));
    q->SQL().Add(QStringLiteral("from kaldo.dual "));
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigoFornecedor);
    q->ParamByName(QStringLiteral("numero_titulo")).SetAsString(numeroTitulo);
    q->ParamByName(QStringLiteral("usuario_liberado")).SetAsString(usuarioLiberado);
    q->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(dataVencimento);
    q->Open();
    return static_cast<int>(q->FieldByName(QStringLiteral("liberacao"))->AsInteger());
}

void VerificaPermissaoCTe() {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("Select COALESCE(cte_permitir_faturar,1) cte_permitir_faturar"));
    q->SQL().Add(QStringLiteral("  from kaldo_rh.funcionario"));
    q->SQL().Add(QStringLiteral(" where username = TRIM(upper(session_user)) "));
    q->Open();
    // No row reads as 0, as an empty field read does: refused.
    const double valor = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("cte_permitir_faturar"))->AsFloat();
    if (valor == 0) {
        vcl::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de "
                                       "Funcionário aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                        vcl::mtWarning, vcl::mbOKOnly);
        vcl::Abort();
    }
}

bool PermiteAcao(const QString& /*acao*/, const QString& /*nomeForm*/) { return true; }

QString LinhasSessaoBDE(const std::vector<LinhaSessao>& linhas) {
    QString texto;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        QString nome = linhas[i].nome;
        nome.remove(QStringLiteral("*BDE*"));
        const auto recusa = [&](const char* campo, const QString& motivo) {
            return vcl::Exception(QStringLiteral("Parâmetro de sessão inválido na linha %1 de KALDO_SESSION, campo %2: %3")
                                      .arg(i + 1)
                                      .arg(QLatin1String(campo), motivo));
        };
        const auto quebra = [](const QString& t) { return t.contains(u'\n') || t.contains(u'\r'); };
        if (nome.contains(u'=') || quebra(nome))
            throw recusa("NAME", QStringLiteral("o nome contém '=' ou quebra de linha"));
        if (quebra(linhas[i].valor))
            throw recusa("C_VALUE", QStringLiteral("o valor contém quebra de linha"));
        texto += nome + QLatin1Char('=') + linhas[i].valor + QLatin1Char('\n');
    }
    return texto;
}

QString LeParametrosSessaoBDE() {
    auto q = NovaConsulta();
    q->SetDatabaseName(QStringLiteral("data_base"));
    q->SQL().Add(QStringLiteral("select * from kaldo.kaldo_session where name like '*BDE*%' order by n_value"));
    q->Open();
    std::vector<LinhaSessao> linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back({q->FieldByName(QStringLiteral("name"))->AsString(),
                          q->FieldByName(QStringLiteral("c_value"))->AsString()});
    q->Close();
    // Read whole before anything is deleted: refused rows stay for the host to see.
    const QString texto = LinhasSessaoBDE(linhas);
    q->SQL().Clear();
    q->SQL().Add(QStringLiteral("delete from kaldo.kaldo_session where name like '*BDE*%'"));
    q->ExecSQL();
    return texto;
}

bool CNPJValido(const QString& cnpj) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select /*PRG#4370*/ kaldo_mat.cnpj(:cnpj) \"valido\""));
    q->ParamByName(QStringLiteral("cnpj")).SetAsString(cnpj);
    q->Open();
    return q->FieldByName(QStringLiteral("valido"))->AsString() != QLatin1String("N") &&
           cnpj != QLatin1String("99.999.999/9999-99");
}

void FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                QString& resultado, double parcela, double codigoEmpresa) {
    resultado.clear();
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral(" select                                                                   "));
    q->SQL().Add(QStringLiteral("kaldo_fin_pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa,"));
    q->SQL().Add(QStringLiteral(":p_numero_titulo,                                                         "));
    q->SQL().Add(QStringLiteral(":p_parcela,                                                               "));
    q->SQL().Add(QStringLiteral(":p_separador,                                                             "));
    q->SQL().Add(QStringLiteral(":p_formato) retorno                                                       "));
    q->SQL().Add(QStringLiteral(" from kaldo.config_kaldo                                                  "));
    q->ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("p_numero_titulo")).SetAsString(numeroTitulo);
    q->ParamByName(QStringLiteral("p_parcela")).SetAsFloat(parcela);
    q->ParamByName(QStringLiteral("p_separador")).SetAsString(separador);
    q->ParamByName(QStringLiteral("p_formato")).SetAsString(formato);
    q->Open();
    resultado = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("retorno"))->AsString();
}

} // namespace kaldo
