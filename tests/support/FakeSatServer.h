// The fake document server in its SAT mode (a terminal's SAT server): what
// one company's SAT holds and was asked, and the scripted replies.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace kaldo::test {

struct FakeEdocRequest;

// One CF-e the SAT holds, by integration id (the coupon id).
struct FakeCFe {
    QString chave, numero;
    QString stat = QStringLiteral("06000");   // 07000 once cancelled
    QString data = QStringLiteral("2024-03-05"), hora = QStringLiteral("10:15:30");
};

struct FakeSatEstado {
    QString delimitador = QStringLiteral("|");
    // The send's outcome by integration id: "06000" (default) authorises;
    // another code answers it with a refusal; "EXCECAO" an error reply;
    // "VAZIO" an empty body; "SEM_DELIMITADOR" a text without the delimiter.
    QMap<QString, QString> envio;
    // The consultation's status by integration id, when set (another status than the CF-e's).
    QMap<QString, QString> statusConsulta;
    // The text of "not found" (the SAT's own words, any case).
    QString nenhumRegistro = QStringLiteral("Nenhum registro foi encontrado");
    // The cancellation's status: 07000 cancels, another refuses.
    QString codigoCancela = QStringLiteral("07000");
    QMap<QString, FakeCFe> cfes;
    int proximoNumero = 1;
    QStringList tx2, consultas, cancelamentos, impressoes;
};

// The reply of the SAT mode; `porta` for the PDF addresses it hands out.
QString FakeResponderSAT(const FakeEdocRequest& r, FakeSatEstado& s, const QString& op, int& status, int porta);

} // namespace kaldo::test
