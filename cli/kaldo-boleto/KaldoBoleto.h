// The kaldo-boleto command as a function, so its input rules can be tested
// without starting a process.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace kaldo {

// Runs the command on `Argumentos` (without the program name), writing the
// result to `Saida` and refusals to `Erros`. Returns the exit code: 0 done,
// 1 the engine refused the title, 2 bad arguments.
int ExecutarKaldoBoleto(const QStringList& Argumentos, QTextStream& Saida, QTextStream& Erros);

} // namespace kaldo
