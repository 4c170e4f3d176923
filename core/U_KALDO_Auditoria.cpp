#include "core/U_KALDO_Auditoria.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/ui/StdCtrls.h"

#include <libpq-fe.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace kaldo {

bool HabilitaLogAuditoria = false;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

void InsereLog(vcl::TDatabase& db, const QString& textoLog, const QString& acao, const QString& nomeForm) {
    vcl::TParams p;
    p.CreateParam(vcl::ftString, QStringLiteral("form"), vcl::ptInput).SetAsString(nomeForm);
    p.CreateParam(vcl::ftString, QStringLiteral("action"), vcl::ptInput).SetAsString(acao);
    p.CreateParam(vcl::ftString, QStringLiteral("log"), vcl::ptInput).SetAsString(textoLog);
    db.Execute(QStringLiteral("insert into KALDO.LOG_KALDO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                              "    values (upper(session_user), LOCALTIMESTAMP(0), :form, :action, :log )"),
               &p);
}

// The library's own second connection for audit rows written while the
// caller's transaction is open; opened on first need for the session it
// belongs to, kept until LibExit.
struct ConexaoDeAuditoria {
    std::unique_ptr<vcl::TDatabase> db;
    PGconn* origem = nullptr;   // the session it was opened for
};
ConexaoDeAuditoria& Auditoria() {
    static ConexaoDeAuditoria c;
    return c;
}

QString UmaLinha(QString s) {
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed();
}

vcl::TDatabase* SegundaConexao(vcl::TDatabase& principal) {
    ConexaoDeAuditoria& c = Auditoria();
    // Another session (DBSync again) or a connection that broke: open a new one.
    if (c.db && (c.origem != principal.Handle() || !c.db->Handle() || PQstatus(c.db->Handle()) != CONNECTION_OK))
        c.db.reset();
    if (!c.db) {
        c.db = principal.ConnectAsSame(true);
        c.origem = principal.Handle();
    }
    return c.db.get();
}

// Check boxes of a container, depth first through every child that holds controls.
void ParaCadaCheckBox(vcl::TWinControl& container, const std::function<void(vcl::TCheckBox&)>& f) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        vcl::TControl* c = container.Controls(i);
        if (auto* cb = dynamic_cast<vcl::TCheckBox*>(c)) f(*cb);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c); w && w->ControlCount() > 0) ParaCadaCheckBox(*w, f);
    }
}

// Delphi's StrToBool: "True"/"False" in any case, or a number (non-zero is True).
bool LeBooleano(const QString& texto, bool& valor) {
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return valor = true, true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return valor = false, true;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok) valor = n != 0;
    return ok;
}

// A minimal reading of INI text: sections and keys without letter case.
QString LeValorIni(const QString& texto, const QString& secao, const QString& chave, bool& achou) {
    achou = false;
    bool naSecao = false;
    for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            naSecao = linha.mid(1, linha.size() - 2).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao) continue;
        const int eq = linha.indexOf(QLatin1Char('='));
        if (eq > 0 && linha.left(eq).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            achou = true;
            return linha.mid(eq + 1);
        }
    }
    return QString();
}

} // namespace

void GravaLogAuditoria(const QString& textoLog, const QString& acao, const QString& nomeForm) {
    const vcl::Variant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    if (vcl::VarIsNull(ativa) || ativa.toDouble(&numero) != 0 || !numero) return;
    if (UsuarioAtual() == QLatin1String("KALDO") || !HabilitaLogAuditoria) return;
    InsereLogAuditoria(textoLog, acao, nomeForm);
}

void InsereLogAuditoria(const QString& textoLog, const QString& acao, const QString& nomeForm) {
    vcl::TDatabase* db = vcl::DatabaseByName(kDataBase);
    db->CheckConnected();
    try {
        if (!db->InTransaction()) {
            // Outside a transaction the insert commits by itself, and nothing else is pending.
            InsereLog(*db, textoLog, acao, nomeForm);
        } else {
            // The caller's pending work stays the caller's: the row goes on a
            // connection of its own and lasts whatever the caller decides.
            vcl::TDatabase* outra = nullptr;
            try {
                outra = SegundaConexao(*db);
            } catch (const vcl::Exception& e) {
                // Not lost without a word: the library's log keeps the row.
                std::fprintf(stderr,
                             "kaldo: GravaLogAuditoria: audit row not written, no second connection (%s): "
                             "form=%s action=%s log=%s\n",
                             qPrintable(UmaLinha(e.Message())), qPrintable(UmaLinha(nomeForm)),
                             qPrintable(UmaLinha(acao)), qPrintable(UmaLinha(textoLog)));
                return;
            }
            InsereLog(*outra, textoLog, acao, nomeForm);
        }
    } catch (const vcl::Exception&) {
        // An audit row that cannot be written never stops the action it records.
    }
}

vcl::TDatabase* ConexaoAuditoria() { return Auditoria().db.get(); }

vcl::TDatabase* SegundaConexaoBiblioteca(vcl::TDatabase& principal) { return SegundaConexao(principal); }

void FechaConexaoAuditoria() {
    Auditoria().db.reset();
    Auditoria().origem = nullptr;
}

QString PreferenciasComoTexto(vcl::TWinControl& container) {
    QString ini;
    ParaCadaCheckBox(container, [&ini](vcl::TCheckBox& cb) {
        ini += QLatin1Char('[') + cb.Name() + QStringLiteral("]\r\nChecked=") +
               (cb.Checked() ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral("\r\n\r\n");
    });
    return ini;
}

void AplicaPreferencias(vcl::TWinControl& container, const QString& textoIni) {
    ParaCadaCheckBox(container, [&textoIni](vcl::TCheckBox& cb) {
        bool achou = false;
        const QString v = LeValorIni(textoIni, cb.Name(), QStringLiteral("Checked"), achou);
        bool marcado = cb.Checked();
        if (!achou) return;   // a box without a section keeps its state
        if (LeBooleano(v, marcado)) cb.SetChecked(marcado);
    });
}

void GravaPreferenciasUsuario(const QString& nomeForm, vcl::TWinControl& container) {
    const QByteArray texto = vcl::ToWindows1252(PreferenciasComoTexto(container));
    vcl::TDatabase* db = vcl::DatabaseByName(kDataBase);
    vcl::TParams p;
    p.CreateParam(vcl::ftBlob, QStringLiteral("PREFERENCIA"), vcl::ptInput).SetAsBlob(texto);
    p.CreateParam(vcl::ftString, QStringLiteral("FORM"), vcl::ptInput).SetAsString(nomeForm);
    const int alterados = db->Execute(QStringLiteral("  UPDATE KALDO.PREFERENCIA_USUARIO \n"
                                                     "     SET PREFERENCIA = :PREFERENCIA \n"
                                                     "   WHERE USERNAME = upper(session_user) \n"
                                                     "     AND FORM = :FORM"),
                                      &p);
    if (alterados > 0) return;
    db->Execute(QStringLiteral("   INSERT INTO KALDO.PREFERENCIA_USUARIO ( \n"
                               "     ID_PREFERENCIA_USUARIO, \n"
                               "     USERNAME, \n"
                               "     FORM, \n"
                               "     PREFERENCIA) \n"
                               "   VALUES ( \n"
                               "     nextval('KALDO.SQ_PREFERENCIA_USUARIO'), \n"
                               "     upper(session_user), \n"
                               "     :FORM, \n"
                               "     :PREFERENCIA \n"
                               "   )"),
                &p);
}

void CarregaPreferenciasUsuario(const QString& nomeForm, vcl::TWinControl& container) {
    auto q = std::make_unique<vcl::TQuery>();
    q->SetDatabaseName(kDataBase);
    q->SQL().Add(QStringLiteral("SELECT P.PREFERENCIA "));
    q->SQL().Add(QStringLiteral("  FROM KALDO.PREFERENCIA_USUARIO P "));
    q->SQL().Add(QStringLiteral(" WHERE P.USERNAME = upper(session_user) "));
    q->SQL().Add(QStringLiteral("   AND P.FORM = :FORM "));
    q->ParamByName(QStringLiteral("FORM")).SetAsString(nomeForm);
    q->Open();
    // Read from memory: no predictable file in a shared folder.
    const QByteArray texto = q->IsEmpty() ? QByteArray() : q->FieldByName(QStringLiteral("PREFERENCIA"))->AsBytes();
    AplicaPreferencias(container, vcl::FromWindows1252(texto));
}

} // namespace kaldo
