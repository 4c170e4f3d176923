// TCheckCPF and TCheckCGC: the taxpayer-number checkers the payment screens
// use (set the number, read Valid). Punctuation is ignored; a number of the
// wrong length or of one repeated digit is never valid.
#pragma once

#include <QString>

namespace kaldo {

class TCheckCPF {
public:
    void SetCPF(const QString& numero) { numero_ = numero; }
    QString CPF() const { return numero_; }
    // The two check digits of the eleven-digit number (modulo 11).
    bool Valid() const;

private:
    QString numero_;
};

class TCheckCGC {
public:
    void SetCGC(const QString& numero) { numero_ = numero; }
    QString CGC() const { return numero_; }
    // The database's check of the fourteen-digit number (CNPJValido).
    bool Valid() const;

private:
    QString numero_;
};

} // namespace kaldo
