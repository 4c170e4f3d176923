#include "core/CheckDocumentos.h"

#include "core/U_KALDO_Consultas.h"

namespace kaldo {

namespace {

QString Digitos(const QString& numero) {
    QString d;
    for (QChar c : numero)
        if (c.isDigit()) d.append(c);
    return d;
}

bool Repetido(const QString& d) { return !d.isEmpty() && d.count(d.front()) == d.size(); }

} // namespace

bool TCheckCPF::Valid() const {
    const QString d = Digitos(numero_);
    if (d.size() != 11 || Repetido(d)) return false;
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i) soma += d[i].digitValue() * (n + 1 - i);
        const int resto = (soma * 10) % 11;
        if ((resto == 10 ? 0 : resto) != d[n].digitValue()) return false;
    }
    return true;
}

bool TCheckCGC::Valid() const {
    const QString d = Digitos(numero_);
    if (d.size() != 14 || Repetido(d)) return false;
    return CNPJValido(d);
}

} // namespace kaldo
