// The four cases every second login is tried with: the role's right password
// stored on the workstation where libpq looks for one (a private password
// file named by PGPASSFILE, or PGPASSWORD) while nothing is typed, a wrong
// password and the right one typed.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace kaldo::test {

// The right password stored for the case; both variables go when it goes.
class SenhaGuardada {
public:
    enum Onde { Arquivo, Variavel, Ambos };
    SenhaGuardada(Onde onde, const std::string& papel, const QString& senha) {
        if (onde != Variavel) {
            const QString arquivo = pasta_.filePath(QStringLiteral("pgpass"));
            QFile f(arquivo);
            if (f.open(QIODevice::WriteOnly)) {
                f.write(QByteArray("*:*:*:") + QByteArray::fromStdString(papel) + ':' + senha.toUtf8() + '\n');
                f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            }
            qputenv("PGPASSFILE", arquivo.toLocal8Bit());
        }
        if (onde != Arquivo) qputenv("PGPASSWORD", senha.toUtf8());
    }
    ~SenhaGuardada() {
        qunsetenv("PGPASSFILE");
        qunsetenv("PGPASSWORD");
    }
    SenhaGuardada(const SenhaGuardada&) = delete;
    SenhaGuardada& operator=(const SenhaGuardada&) = delete;

private:
    QTemporaryDir pasta_;
};

struct CasoSegundoLogin {
    const char* nome;
    SenhaGuardada::Onde onde;
    QString digitada;
    bool entra;
};

inline std::vector<CasoSegundoLogin> CasosSegundoLogin(const QString& senha) {
    return {
        {"nothing typed, the password in PGPASSFILE", SenhaGuardada::Arquivo, QString(), false},
        {"nothing typed, the password in PGPASSWORD", SenhaGuardada::Variavel, QString(), false},
        {"a wrong password typed", SenhaGuardada::Ambos, QStringLiteral("errada"), false},
        {"the right password typed", SenhaGuardada::Ambos, senha, true},
    };
}

} // namespace kaldo::test
