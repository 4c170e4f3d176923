#include "platform/sys/Currency.h"

#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

#include <cmath>
#include <limits>

namespace vcl {

namespace {

[[noreturn]] void Overflow() {
    throw EConvertError(QStringLiteral("Estouro no cálculo de valor monetário"));
}

// Rounds q / d to the nearest integer, ties to even (d > 0).
std::int64_t DivRoundEven(__int128 q, __int128 d) {
    __int128 t = q / d;
    __int128 r = q % d;
    if (r < 0) {   // floor division
        r += d;
        t -= 1;
    }
    if (2 * r > d || (2 * r == d && (t & 1) != 0))
        t += 1;
    if (t > std::numeric_limits<std::int64_t>::max() || t < std::numeric_limits<std::int64_t>::min())
        Overflow();
    return static_cast<std::int64_t>(t);
}

} // namespace

Currency::Currency(double v) {
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("Valor monetário inválido"));
    // Exactly: v = m * 2^e with m a 53-bit integer, so v * 10000 is
    // m * 10000 * 2^e, rounded once on the binary value the caller has.
    int e = 0;
    const double f = std::frexp(v, &e);                    // v = f * 2^e, 0.5 <= |f| < 1
    const auto m = static_cast<std::int64_t>(std::ldexp(f, 53));
    e -= 53;
    const __int128 n = static_cast<__int128>(m) * Scale;
    if (m == 0 || e < -120) {
        raw_ = 0;   // zero, or far below a ten-thousandth
        return;
    }
    if (e >= 0)      // |v| >= 2^52: past the range of ten-thousandths
        Overflow();
    raw_ = DivRoundEven(n, static_cast<__int128>(1) << -e);
}

bool DecimalTextToCurrency(const char* s, int len, Currency& out) {
    int i = 0;
    bool negative = false;
    if (i < len && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    __int128 whole = 0;
    int digits = 0;
    for (; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (s[i] - '0');
        if (whole > std::numeric_limits<std::int64_t>::max() / Currency::Scale + 1) return false;
    }
    __int128 frac = 0, scale = 1;
    if (i < len && s[i] == '.') {
        ++i;
        for (; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
            if (scale < static_cast<__int128>(1000000000000000000LL)) {   // 18 digits kept
                frac = frac * 10 + (s[i] - '0');
                scale *= 10;
            } else if (s[i] != '0') {
                frac |= 1;   // only says "past the tie"; digits this far never make one
            }
        }
    }
    if (i != len || digits == 0) return false;
    // whole + frac / scale in ten-thousandths
    const __int128 total = whole * scale * Currency::Scale + frac * Currency::Scale;
    __int128 q = total / scale, r = total % scale;
    if (2 * r > scale || (2 * r == scale && (q & 1) != 0)) ++q;
    if (q > std::numeric_limits<std::int64_t>::max()) return false;
    out = Currency::FromRaw(static_cast<std::int64_t>(negative ? -q : q));
    return true;
}

double Currency::ToDouble() const noexcept {
    // One division: the nearest double to the decimal amount.
    return static_cast<double>(raw_) / static_cast<double>(Scale);
}

std::int64_t Currency::Cents() const noexcept {
    const std::int64_t q = raw_ / 100;
    const std::int64_t r = raw_ % 100;
    if (r >= 50)
        return q + 1;
    if (r <= -50)
        return q - 1;
    return q;
}

Currency operator*(Currency a, Currency b) {
    return Currency::FromRaw(DivRoundEven(static_cast<__int128>(a.raw_) * b.raw_, Currency::Scale));
}

Currency operator/(Currency a, Currency b) {
    if (b.raw_ == 0)
        throw EConvertError(QStringLiteral("Divisão por zero"));
    __int128 q = static_cast<__int128>(a.raw_) * Currency::Scale;
    __int128 d = b.raw_;
    if (d < 0) {
        q = -q;
        d = -d;
    }
    return Currency::FromRaw(DivRoundEven(q, d));
}

Currency& Currency::operator*=(Currency o) { return *this = *this * o; }
Currency& Currency::operator/=(Currency o) { return *this = *this / o; }

QString FormatCurr(const QString& mask, Currency value) { return FormatFloat(mask, value.ToDouble()); }

QString CurrToStr(Currency value) { return FloatToStr(value.ToDouble()); }

} // namespace vcl
