// TExtenso: an amount in Portuguese words ("um milhão duzentos e trinta e
// quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos").
// "e" joins the parts inside a group of three digits; groups are joined by a
// blank, with "e" before the last one when it is below 100 or whole hundreds;
// whole millions take "de" before the currency; cents follow after " e ", or
// stand alone when there is no whole part.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>

namespace kaldo {

class TExtenso : public vcl::TComponent {
    VCL_CLASS(TExtenso, vcl::TComponent)
public:
    explicit TExtenso(vcl::TComponent* owner = nullptr) : TComponent(owner) {}

    // The amount, rounded to cents (halves away from zero); the sign is not spoken.
    double Value() const { return value_; }
    void SetValue(double v) { value_ = v; }
    // The currency words; blanks leave a bare number in words.
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    // EConvertError above 999 999 999 999 999,99.
    QString Text() const;

    // A whole number 0 to 999 999 999 999 999 in words ("zero" for 0).
    static QString Numero(long long n);

private:
    double value_ = 0;
};

} // namespace kaldo
