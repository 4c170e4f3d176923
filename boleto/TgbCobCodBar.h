// The 44-digit barcode of the bank slip, its digitable line and bar image,
// and the check-digit routines of the bank rules.
#pragma once

#include "core/Rotinas.h"   // DigitoModulo11, shared with the string utilities
#include "platform/sys/SysUtils.h"

#include <QString>

class QImage;

namespace kaldo {

class TgbCobCodBar {
public:
    const QString& Codigo() const { return FCodigo; }
    void SetCodigo(const QString& v) { FCodigo = v; }
    // "BBBMD.FFFFF FFFFF.FFFFFD FFFFF.FFFFFD D FFFFVVVVVVVVVV", from Codigo.
    QString LinhaDigitavel() const;
    // Interleaved 2 of 5, 50 pixels high: 1 pixel a narrow element, 3 a wide one.
    QImage Imagem() const;
    // The element string ("1" wide) with start and stop; "Erro" for a non-digit.
    QString CodificarBarras() const;

private:
    QString FCodigo;
};

// The due-date factor: days from 1997-10-07, restarting at 1000 after 9999
// (2025-02-22 is 1000 again); a missing date (0) gives "0".
QString FatorVencimento(vcl::TDateTime Data);
QString DigitoModulo10(const QString& Texto);
QString DigitoModulo11Variante(const QString& Texto, int Base = 9, bool SomenteResto = false);
QString RestoModulo10Pesos(const QString& Texto);
QString AplicarMascara(const QString& Mascara, const QString& Valor);
QString RemoverZerosEsquerda(const QString& Texto);

// The value of a decimal digit; the platform's integer-conversion error otherwise.
int DigitoDecimal(QChar c);

} // namespace kaldo
