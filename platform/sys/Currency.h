// Delphi's Currency: a signed 64-bit count of ten-thousandths. Amounts of the
// bank files and slips live here so that cents are exact.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace vcl {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() noexcept = default;
    // Integers and doubles convert implicitly, as assignments do in Delphi.
    constexpr Currency(int v) noexcept : raw_(static_cast<std::int64_t>(v) * Scale) {}
    constexpr Currency(long v) noexcept : raw_(static_cast<std::int64_t>(v) * Scale) {}
    constexpr Currency(long long v) noexcept : raw_(static_cast<std::int64_t>(v) * Scale) {}
    // Rounds the exact value of `v` to the nearest ten-thousandth, ties to
    // even (the FPU rounding Delphi uses); EConvertError when out of range.
    Currency(double v);

    static constexpr Currency FromRaw(std::int64_t raw) noexcept {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static constexpr Currency FromCents(std::int64_t cents) noexcept { return FromRaw(cents * 100); }

    constexpr std::int64_t Raw() const noexcept { return raw_; }
    double ToDouble() const noexcept;
    explicit operator double() const noexcept { return ToDouble(); }
    // Whole cents, half a cent rounded away from zero.
    std::int64_t Cents() const noexcept;
    // Whole units, Delphi's Trunc.
    constexpr std::int64_t Trunc() const noexcept { return raw_ / Scale; }

    constexpr Currency operator-() const noexcept { return FromRaw(-raw_); }
    constexpr Currency& operator+=(Currency o) noexcept { raw_ += o.raw_; return *this; }
    constexpr Currency& operator-=(Currency o) noexcept { raw_ -= o.raw_; return *this; }
    Currency& operator*=(Currency o);
    Currency& operator/=(Currency o);

    friend constexpr Currency operator+(Currency a, Currency b) noexcept { return FromRaw(a.raw_ + b.raw_); }
    friend constexpr Currency operator-(Currency a, Currency b) noexcept { return FromRaw(a.raw_ - b.raw_); }
    // Products and quotients are rounded to four decimals, ties to even;
    // EConvertError on overflow and on division by zero.
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);

    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) noexcept = default;

private:
    std::int64_t raw_ = 0;
};

// A plain decimal text ("-1234.5678", as the server writes a numeric) read
// exactly, rounded to four decimals with ties to even; false for any other
// text and out of range.
bool DecimalTextToCurrency(const char* text, int len, Currency& out);

// Delphi's FormatCurr, through FormatFloat's masks ("#,##0.00").
QString FormatCurr(const QString& mask, Currency value);
// Delphi's CurrToStr: the shortest text, decimal comma.
QString CurrToStr(Currency value);

} // namespace vcl
