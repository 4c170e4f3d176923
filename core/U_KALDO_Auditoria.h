// The shared audit-log writer and the user preferences of check boxes.
#pragma once

#include <QString>

namespace vcl {
class TDatabase;
class TWinControl;
}

namespace kaldo {

// Set by the browse forms when they are created; the shared audit writer
// writes only once one was created in this library instance.
extern bool HabilitaLogAuditoria;

// Writes an audit row to KALDO.LOG_KALDO when the configuration
// "ativa_log_auditoria" is 0, the user is not "KALDO" and the switch is on.
// The row never commits work the caller still has pending: inside a
// transaction it is written on a second connection of the library's own
// (one for all rows, opened on first need with the session's after-connect
// settings). When that connection cannot be opened the row goes to the
// library's log (stderr) as one line; failures of the insert are ignored.
void GravaLogAuditoria(const QString& textoLog, const QString& acao, const QString& nomeForm);
// The row itself, as above, without looking at the configuration, the user or
// the switch (for callers whose own rule decides).
void InsereLogAuditoria(const QString& textoLog, const QString& acao, const QString& nomeForm);
// That second connection (nullptr while none is open), and its release at LibExit.
vcl::TDatabase* ConexaoAuditoria();
void FechaConexaoAuditoria();
// That connection for other rows that must outlive the caller's transaction
// (opened on first need for `principal`'s session); EDatabaseError when it
// cannot be opened.
vcl::TDatabase* SegundaConexaoBiblioteca(vcl::TDatabase& principal);

// The check boxes of `container` (depth first) as INI text, and back.
QString PreferenciasComoTexto(vcl::TWinControl& container);
void AplicaPreferencias(vcl::TWinControl& container, const QString& textoIni);

// Stores / restores the check boxes of a form for the session's user in
// KALDO.PREFERENCIA_USUARIO. No commit.
void GravaPreferenciasUsuario(const QString& nomeForm, vcl::TWinControl& container);
void CarregaPreferenciasUsuario(const QString& nomeForm, vcl::TWinControl& container);

} // namespace kaldo
