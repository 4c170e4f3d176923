/*
 * Converts numbers and dates to text and back by Delphi's rules, with separators, names and
 * default formats taken from the shared FormatSettings(). A number becomes a Decimal of at most 15
 * digits, is rounded there rather than in binary, and is then written plainly or through a parsed
 * mask. Dates are written by walking the format string, which may expand into the formats of the
 * settings, and read by a small Scanner. The Try functions report failure by returning false; the
 * StrTo functions built on them throw EConvertError or return the given default.
 */
#include "platform/sys/Formats.h"

#include "platform/sys/Clock.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <string>

namespace vcl {

// One instance serves the whole program and is returned by reference, so a change to it shows in
// the next conversion anywhere.
TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

namespace {

// A value as decimal text: 0.d1d2d3... x 10^exponent (Delphi's TFloatRec).
// No digits means zero; digits carry no trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 1234.5 is "12345" with exponent 4, and 0.05 is "5" with exponent -1.
    int exponent = 0;
    bool zero() const { return digits.empty(); }
};

void TrimZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// The value to 15 significant digits (locale-independent).
Decimal ToDecimal(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[64];
    // One digit before the point and 14 after it make the 15. NaN and infinity have no such form,
    // so callers sort them out before ToDecimal.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    auto e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    // The scientific form has one digit before the point and Decimal has none, hence the added
    // one: 1234.5 prints with e+03 and gets exponent 4.
    d.exponent = std::stoi(s.substr(e + 1)) + 1;
    TrimZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (d.zero() || keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies beyond the place after the last one kept, so the value is under half a
    // unit: 0.04 to no decimals gives keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        TrimZeros(d);
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        // Also reached with keep 0, where no digit is left to raise: 0.6 to no decimals becomes
        // "1" with exponent 1, which is 1. With 9.99 to one decimal, "99" turns into "1" with
        // exponent 2, which is 10.
        if (i < 0) {  // all nines: 0.999 -> 0.1 x 10^(e+1)
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    TrimZeros(d);
}

void RoundDecimals(Decimal& d, int decimals) { RoundDigits(d, d.exponent + decimals); }

// Integer digits of d ("" for a value below one).
std::string IntDigits(const Decimal& d) {
    std::string s;
    // Digits carry no trailing zeros, so they are put back here: "12" with exponent 4 gives
    // "1200".
    for (int i = 0; i < d.exponent; ++i)
        s.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    return s;
}

// Fraction digits of d up to `count` places (unpadded).
std::string FracDigits(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        int idx = d.exponent + i;
        if (idx >= static_cast<int>(d.digits.size())) break;
        // A negative index is a zero between the point and the first digit: 0.05 has exponent -1
        // and gives "05".
        s.push_back(idx < 0 ? '0' : d.digits[static_cast<size_t>(idx)]);
    }
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

QString Latin(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// ---- FormatFloat ----------------------------------------------------------

struct Token {
    enum Kind { Literal, Digit, Point, Exponent };
    explicit Token(Kind k, QString t = QString()) : kind(k), text(std::move(t)) {}
    Kind kind;
    QString text;       // literal text
    bool zero = false;  // '0' placeholder (else '#')
    bool fraction = false;
    int index = 0;      // placeholder index within its part
    QChar expChar;      // 'E' or 'e'
    bool expPlus = false;
    int expDigits = 0;
};

struct Layout {
    std::vector<Token> tokens;
    // Digit places before and after the point. Apply aligns the integer digits to the right end of
    // the first group.
    int intPh = 0, fracPh = 0;
    // The fewest digits to show on each side; shorter ones are filled with zeros.
    int minInt = 0, minFrac = 0;
    bool thousands = false;
    bool scientific = false;
};

Layout ParseSection(const QString& s) {
    Layout L;
    bool point = false;
    int firstZeroInt = -1, lastZeroFrac = -1;
    auto literal = [&](const QString& t) {
        if (!L.tokens.empty() && L.tokens.back().kind == Token::Literal) L.tokens.back().text += t;
        else L.tokens.push_back(Token{Token::Literal, t});
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c == u'"' || c == u'\'') {
            // Either quote closes with its own kind, and one left open takes the rest of the
            // section.
            qsizetype j = s.indexOf(c, i + 1);
            if (j < 0) j = s.size();
            literal(s.mid(i + 1, j - i - 1));
            i = j;
        } else if ((c == u'0' || c == u'#') && !L.scientific) {
            Token t{Token::Digit};
            t.zero = c == u'0';
            t.fraction = point;
            if (point) {
                t.index = L.fracPh++;
                if (t.zero) lastZeroFrac = t.index;
            } else {
                t.index = L.intPh++;
                if (t.zero && firstZeroInt < 0) firstZeroInt = t.index;
            }
            L.tokens.push_back(t);
        } else if (c == u'.' && !L.scientific) {
            // The first point divides the section; further ones are dropped.
            if (!point) {
                point = true;
                L.tokens.push_back(Token{Token::Point});
            }
        } else if (c == u',' && !L.scientific) {
            // Where the comma stands does not matter: one anywhere before an exponent groups the
            // whole integer part.
            L.thousands = true;
        } else if ((c == u'E' || c == u'e') && !L.scientific && i + 1 < s.size() &&
                   (s[i + 1] == u'+' || s[i + 1] == u'-')) {
            Token t{Token::Exponent};
            t.expChar = c;
            t.expPlus = s[i + 1] == u'+';
            i += 2;
            while (i < s.size() && s[i] == u'0' && t.expDigits < 4) {
                ++t.expDigits;
                ++i;
            }
            // The loop's own increment follows, so step back to the last character taken.
            --i;
            L.scientific = true;
            L.tokens.push_back(t);
        } else {
            literal(QString(c));
        }
    }
    // A '0' forces every place between it and the point. "#,##0.00" has four integer places with
    // the first zero at index 3, so minInt is 1 and minFrac is 2; "0##" gives minInt 3.
    L.minInt = firstZeroInt < 0 ? 0 : L.intPh - firstZeroInt;
    L.minFrac = lastZeroFrac + 1;
    return L;
}

// Splits a mask on ';' outside quotes.
QStringList Sections(const QString& mask) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        // The quotes stay in the text, since ParseSection still needs them to tell literals from
        // places.
        cur += c;
    }
    out << cur;
    return out;
}

void Round(Decimal& d, const Layout& L) {
    // A scientific mask fixes the count of significant digits, not of decimals; "0.00E+00" keeps
    // three.
    if (L.scientific) RoundDigits(d, std::min(15, L.intPh + L.fracPh));
    else RoundDecimals(d, L.fracPh);
}

QString Apply(const Layout& L, const Decimal& d, bool minus) {
    const TFormatSettings& fs = FormatSettings();
    std::string intDigits, fracDigits;
    int exponent = 0;
    if (L.scientific) {
        // The integer places take the first digits and the exponent makes up for them. 1234.5
        // under "0.00E+00" is rounded to "123" with exponent 4, so 1 and 23 are shown with 4 - 1 =
        // 3.
        if (!d.zero()) exponent = d.exponent - L.intPh;
        for (int i = 0; i < L.intPh; ++i)
            intDigits.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
        size_t lead = 0;
        // Only zero has leading zeros here; they are cut down to what the mask demands.
        while (lead < intDigits.size() && intDigits[lead] == '0' &&
               static_cast<int>(intDigits.size() - lead) > L.minInt)
            ++lead;
        intDigits.erase(0, lead);
        for (int i = L.intPh; i < static_cast<int>(d.digits.size()); ++i) fracDigits.push_back(d.digits[static_cast<size_t>(i)]);
    } else {
        intDigits = IntDigits(d);
        fracDigits = FracDigits(d, L.fracPh);
    }
    if (static_cast<int>(intDigits.size()) < L.minInt)
        intDigits = std::string(static_cast<size_t>(L.minInt) - intDigits.size(), '0') + intDigits;
    while (static_cast<int>(fracDigits.size()) < L.minFrac) fracDigits.push_back('0');

    QString out;
    if (minus) out += u'-';
    const int len = static_cast<int>(intDigits.size());
    int next = 0;  // next integer digit to write
    auto writeInt = [&](int upto) {
        for (; next < upto && next < len; ++next) {
            out += QChar::fromLatin1(intDigits[static_cast<size_t>(next)]);
            int place = len - next;
            // place - 1 digits are still to come, and a separator goes in when they make whole
            // groups: in 1234567 after the 1 and after the 4.
            if (L.thousands && place > 1 && (place - 1) % 3 == 0) out += fs.ThousandSeparator;
        }
    };
    for (const Token& t : L.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Digit:
            if (!t.fraction) {
                // Digits are matched to places from the right, and the first place takes any
                // surplus. 12345 under "00-00" writes "12" at the first place, "3" at the second
                // and "45" after the literal: "123-45". With too few digits the bound is zero or
                // less and the place stays empty.
                writeInt(t.index + 1 - (L.intPh - len));
                if (t.index == L.intPh - 1) writeInt(len);
            } else if (t.index < static_cast<int>(fracDigits.size())) {
                out += QChar::fromLatin1(fracDigits[static_cast<size_t>(t.index)]);
            }
            break;
        case Token::Point:
            // A mask such as ".00" has no integer place, so the integer digits come out here.
            writeInt(len);
            // Without fraction digits the separator goes as well: 3 under "0.##" shows as "3".
            if (!fracDigits.empty()) out += fs.DecimalSeparator;
            break;
        case Token::Exponent: {
            writeInt(len);
            out += t.expChar;
            if (exponent < 0) out += u'-';
            else if (t.expPlus) out += u'+';
            QString e = QString::number(std::abs(exponent));
            while (e.size() < t.expDigits) e.prepend(u'0');
            out += e;
            break;
        }
        }
    }
    return out;
}

} // namespace

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    Decimal d = ToDecimal(value);
    if (d.zero()) return QStringLiteral("0");
    const QChar sep = FormatSettings().DecimalSeparator;
    QString out = d.negative ? QStringLiteral("-") : QString();
    // Plain notation covers up to 15 integer digits and three zeros after the point. 0.0001 has
    // exponent -3 and stays plain; 0.00001 has -4 and becomes "1E-5".
    if (d.exponent > 15 || d.exponent < -3) {
        out += QChar::fromLatin1(d.digits[0]);
        if (d.digits.size() > 1) out += sep + Latin(d.digits.substr(1));
        out += u'E' + QString::number(d.exponent - 1);
        return out;
    }
    std::string ip = IntDigits(d);
    out += ip.empty() ? QStringLiteral("0") : Latin(ip);
    // The count is merely large enough: with the exponent at -3 or above, 15 digits reach 18
    // places at most.
    std::string fp = FracDigits(d, 1000);
    if (!fp.empty()) out += sep + Latin(fp);
    return out;
}

QString IntToStr(long long value) { return QString::number(value); }

QString FloatToStrFixed(double value, int digits) {
    if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
    Decimal d = ToDecimal(value);
    if (d.exponent > 15) return FloatToStr(value);
    RoundDecimals(d, digits);
    // The sign is decided after rounding, so -0.001 to two digits shows no minus.
    QString out = (!d.zero() && d.negative) ? QStringLiteral("-") : QString();
    std::string ip = IntDigits(d);
    out += ip.empty() ? QStringLiteral("0") : Latin(ip);
    if (digits > 0) {
        std::string fp = FracDigits(d, digits);
        // FracDigits drops trailing zeros; this restores them to the fixed width.
        fp.resize(static_cast<size_t>(digits), '0');
        out += FormatSettings().DecimalSeparator + Latin(fp);
    }
    return out;
}

QString FormatFloat(const QString& mask, double value) {
    if (std::isnan(value) || std::isinf(value) || mask.isEmpty()) return FloatToStr(value);
    QStringList sections = Sections(mask);
    Decimal d = ToDecimal(value);
    // An empty section counts as absent, so "0;;" formats negatives and zero with the first one.
    auto has = [&](int i) { return sections.size() > i && !sections[i].isEmpty(); };

    int index = 0;
    // The sections are positive, negative and zero. The first also serves for those that are
    // absent.
    if (d.zero()) index = has(2) ? 2 : 0;
    else if (d.negative && has(1)) index = 1;
    Layout L = ParseSection(sections[index]);
    if (!d.zero()) {
        // Rounding follows the section chosen by sign, since each may have its own number of
        // decimals.
        Round(d, L);
        if (d.zero()) {
            // What shows is zero: the zero section, or the first without a sign.
            index = has(2) ? 2 : 0;
            L = ParseSection(sections[index]);
        }
    }
    // The minus is written when the first section stands in for the negative one. A negative
    // section carries its own sign: -5 gives "-5" under "0" and "(5)" under "0;(0)".
    return Apply(L, d, index == 0 && !d.zero() && d.negative);
}

// ---- FormatDateTime -------------------------------------------------------

namespace {

QString Pad(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

bool StartsWithCI(const QString& s, qsizetype at, const char* what) {
    QString w = QString::fromLatin1(what);
    // Near the end mid returns a shorter text, which compares unequal, so callers need no length
    // check.
    return s.mid(at, w.size()).compare(w, Qt::CaseInsensitive) == 0;
}

// True when an am/pm specifier follows (outside quotes): hours go 12-hour.
bool AmPmFollows(const QString& f, qsizetype from) {
    QChar quote;
    for (qsizetype i = from; i < f.size(); ++i) {
        QChar c = f[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (StartsWithCI(f, i, "am/pm") || StartsWithCI(f, i, "a/p") || StartsWithCI(f, i, "ampm")) {
            return true;
        }
    }
    return false;
}

void AppendDateTime(QString& out, const QString& f, TDateTime value, int depth) {
    // The formats in the settings may themselves contain 'c', 't' or "ddddd"; the limit ends a
    // format that refers to itself.
    if (depth > 2) return;
    const TFormatSettings& fs = FormatSettings();
    int year, month, day, hour, min, sec, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, min, sec, msec);
    // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to 0, where the name lists
    // begin.
    int dow = DateTimeToQDate(value).dayOfWeek() % 7;  // 0 = Sunday
    QChar last;
    for (qsizetype i = 0; i < f.size();) {
        QChar starter = f[i];
        QChar token = starter.toUpper();
        if (token >= u'A' && token <= u'Z') {
            // An M run is minutes when the last letter before it was H, whatever separators stand
            // between: "hh:mm" shows minutes, "dd/mm" the month. The run is then remembered as N,
            // so a later M is the month again.
            if (token == u'M' && last == u'H') token = u'N';
            last = token;
        }
        qsizetype count = 1;
        auto countRun = [&]() {
            while (i + count < f.size() && f[i + count] == starter) ++count;
        };
        switch (token.unicode()) {
        case 'Y':
            countRun();
            out += count <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
            break;
        case 'M':
            countRun();
            if (count == 1) out += QString::number(month);
            else if (count == 2) out += Pad(month, 2);
            else if (count == 3) out += fs.ShortMonthNames.value(month - 1);
            else out += fs.LongMonthNames.value(month - 1);
            break;
        case 'D':
            countRun();
            if (count == 1) out += QString::number(day);
            else if (count == 2) out += Pad(day, 2);
            else if (count == 3) out += fs.ShortDayNames.value(dow);
            else if (count == 4) out += fs.LongDayNames.value(dow);
            else if (count == 5) AppendDateTime(out, fs.ShortDateFormat, value, depth + 1);
            else AppendDateTime(out, fs.LongDateFormat, value, depth + 1);
            break;
        case 'H': {
            countRun();
            int h = hour;
            if (AmPmFollows(f, i + count)) {
                // Midnight and noon both leave 0 and are shown as 12; 13 becomes 1.
                h = hour % 12;
                if (h == 0) h = 12;
            }
            out += count == 1 ? QString::number(h) : Pad(h, 2);
            break;
        }
        case 'N':
            countRun();
            out += count == 1 ? QString::number(min) : Pad(min, 2);
            break;
        case 'S':
            countRun();
            out += count == 1 ? QString::number(sec) : Pad(sec, 2);
            break;
        case 'Z':
            countRun();
            out += count == 1 ? QString::number(msec) : Pad(msec, 3);
            break;
        case 'T':
            countRun();
            AppendDateTime(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, depth + 1);
            break;
        case 'C':
            countRun();
            AppendDateTime(out, fs.ShortDateFormat, value, depth + 1);
            // At exactly midnight the time part is left out.
            if (hour || min || sec || msec) {
                out += u' ';
                AppendDateTime(out, fs.LongTimeFormat, value, depth + 1);
            }
            break;
        case 'A':
            if (StartsWithCI(f, i, "am/pm")) {
                // The text comes from the format itself, so "AM/PM" writes capitals and "am/pm"
                // small letters.
                QString s = f.mid(i, 5);
                out += hour < 12 ? s.left(2) : s.mid(3, 2);
                count = 5;
            } else if (StartsWithCI(f, i, "a/p")) {
                QString s = f.mid(i, 3);
                out += hour < 12 ? s.left(1) : s.mid(2, 1);
                count = 3;
            } else if (StartsWithCI(f, i, "ampm")) {
                out += hour < 12 ? fs.TimeAMString : fs.TimePMString;
                count = 4;
            } else {
                out += starter;
            }
            break;
        case '/':
            out += fs.DateSeparator;
            break;
        case ':':
            out += fs.TimeSeparator;
            break;
        case '"':
        case '\'': {
            qsizetype j = f.indexOf(starter, i + 1);
            if (j < 0) j = f.size();
            out += f.mid(i + 1, j - i - 1);
            // Covers both quotes. When the closing one is absent, the count passes the end and the
            // loop stops.
            count = j - i + 1;
            break;
        }
        default:
            out += starter;
            break;
        }
        i += count;
    }
}

} // namespace

QString FormatDateTime(const QString& format, TDateTime value) {
    QString out;
    AppendDateTime(out, format.isEmpty() ? QStringLiteral("c") : format, value, 0);
    return out;
}

QString DateToStr(TDateTime value) { return FormatDateTime(FormatSettings().ShortDateFormat, value); }
QString TimeToStr(TDateTime value) { return FormatDateTime(FormatSettings().LongTimeFormat, value); }
QString DateTimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("c"), value); }

// ---- Conversions ----------------------------------------------------------

bool TryStrToFloat(const QString& text, double& out) {
    // The text is copied to ASCII with '.' as its point, because from_chars ignores locales and
    // settings. Thousand separators are not accepted.
    const QString s = text.trimmed();
    const QChar sep = FormatSettings().DecimalSeparator;
    std::string buf;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) buf.push_back(static_cast<char>(s[i++].unicode()));
    int digits = 0;
    // isDigit also accepts the digits of other scripts, which from_chars cannot read; the second
    // test keeps to ASCII.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { buf.push_back(static_cast<char>(s[i++].unicode())); ++digits; }
    if (i < s.size() && s[i] == sep) {
        buf.push_back('.');
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { buf.push_back(static_cast<char>(s[i++].unicode())); ++digits; }
    }
    // Digits on one side of the separator are enough, but a lone sign or separator is no number.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        buf.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) buf.push_back(static_cast<char>(s[i++].unicode()));
        int ed = 0;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { buf.push_back(static_cast<char>(s[i++].unicode())); ++ed; }
        if (ed == 0) return false;
    }
    if (i != s.size()) return false;
    const char* b = buf.data();
    // from_chars takes a leading minus but no plus.
    if (*b == '+') ++b;
    double v = 0;
    auto res = std::from_chars(b, buf.data() + buf.size(), v);
    if (res.ec != std::errc() || res.ptr != buf.data() + buf.size()) {
        if (res.ec != std::errc::result_out_of_range) return false;
        // Out of range: an underflow reads as zero, an overflow is an error.
        std::string mant = buf.substr(0, buf.find('e'));
        long long ex = std::stoll(buf.substr(buf.find('e') + 1));
        auto point = mant.find('.');
        std::string ip = mant.substr(0, point), fp = point == std::string::npos ? "" : mant.substr(point + 1);
        auto nz = ip.find_first_not_of("+-0");
        // The sign of the decimal magnitude tells the two cases apart: "1e400" gives 400 + 1 and
        // is refused, "1e-400" gives -399 and reads as zero.
        long long mag = nz != std::string::npos ? ex + static_cast<long long>(ip.size() - nz)
                                                : ex - static_cast<long long>(fp.find_first_not_of('0'));
        if (mag > 0) return false;
        out = 0;
        return true;
    }
    out = v;
    return true;
}

double StrToFloat(const QString& text) {
    double v;
    if (!TryStrToFloat(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

double StrToFloatDef(const QString& text, double def) {
    double v;
    return TryStrToFloat(text, v) ? v : def;
}

bool TryStrToInt(const QString& text, long long& out) {
    // Delphi's Val: leading blanks, a sign, decimal or '$'/'0x' hexadecimal.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) neg = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && text[i] == u'$') { base = 16; ++i; }
    else if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) { base = 16; ++i; }
    else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) { base = 16; i += 2; }
    if (i >= text.size()) return false;
    unsigned long long v = 0;
    // The negative range reaches one further than the positive. Hexadecimal text has the same
    // limits, so it cannot set the sign bit as a bit pattern.
    const unsigned long long limit = neg ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < text.size(); ++i) {
        int dgt = -1;
        char16_t c = text[i].unicode();
        if (c >= '0' && c <= '9') dgt = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') dgt = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') dgt = c - 'A' + 10;
        if (dgt < 0) return false;
        // Tested before multiplying, so v cannot wrap. At 922337203685477580 a further 7 still
        // fits a positive number, while an 8 is refused.
        if (v > (limit - static_cast<unsigned long long>(dgt)) / static_cast<unsigned long long>(base)) return false;
        v = v * static_cast<unsigned long long>(base) + static_cast<unsigned long long>(dgt);
    }
    // The subtraction is unsigned, so the lowest value comes out without a signed overflow.
    out = neg ? static_cast<long long>(0 - v) : static_cast<long long>(v);
    return true;
}

long long StrToInt(const QString& text) {
    long long v;
    if (!TryStrToInt(text, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

long long StrToIntDef(const QString& text, long long def) {
    long long v;
    return TryStrToInt(text, v) ? v : def;
}

namespace {

struct Scanner {
    const QString& s;
    qsizetype pos = 0;
    void blanks() { while (pos < s.size() && s[pos] == u' ') ++pos; }
    bool number(int& v, int& len) {
        blanks();
        v = 0;
        len = 0;
        // Nine digits at most keep v within an int. The length goes back too, because the year
        // rule depends on how many digits were typed.
        while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9' && len < 9) {
            v = v * 10 + (s[pos].unicode() - '0');
            ++pos;
            ++len;
        }
        return len > 0;
    }
    bool ch(QChar c) {
        blanks();
        if (pos < s.size() && s[pos] == c) { ++pos; return true; }
        return false;
    }
    bool end() { blanks(); return pos >= s.size(); }
};

bool ScanDate(Scanner& sc, TDateTime& out) {
    const TFormatSettings& fs = FormatSettings();
    int day, month, year = 0, l1, l2, ly = 0;
    // The order is day, then month, whatever ShortDateFormat says.
    if (!sc.number(day, l1) || !sc.ch(fs.DateSeparator) || !sc.number(month, l2)) return false;
    int curYear = DateTimeToQDate(Now()).year();
    if (sc.ch(fs.DateSeparator)) {
        if (!sc.number(year, ly)) return false;
        if (ly <= 2) {
            // A short year falls in the hundred years that begin at base. With 2025 as the current
            // year and a window of 50, base is 1975: 80 becomes 1980, while 30 becomes 1930, lies
            // before base and moves to 2030.
            int base = curYear - fs.TwoDigitYearCenturyWindow;
            year += base / 100 * 100;
            if (fs.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
        }
    } else {
        year = curYear;
    }
    // Year and month are tested first because daysInMonth needs a valid date; this refuses 29
    // February outside leap years.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > QDate(year, month, 1).daysInMonth())
        return false;
    out = EncodeDate(year, month, day);
    return true;
}

bool ScanTime(Scanner& sc, TDateTime& out) {
    const TFormatSettings& fs = FormatSettings();
    int hour, min = 0, sec = 0, msec = 0, l;
    if (!sc.number(hour, l)) return false;
    if (!sc.ch(fs.TimeSeparator) || !sc.number(min, l)) return false;
    if (sc.ch(fs.TimeSeparator)) {
        if (!sc.number(sec, l)) return false;
        // The digits count milliseconds and are not a decimal fraction: ".5" is 5 ms.
        if (sc.ch(u'.') && !sc.number(msec, l)) return false;
    }
    sc.blanks();
    bool pm = false, am = false;
    if (StartsWithCI(sc.s, sc.pos, "am")) { am = true; sc.pos += 2; }
    else if (StartsWithCI(sc.s, sc.pos, "pm")) { pm = true; sc.pos += 2; }
    if (am || pm) {
        // With a marker the hour must be 1 to 12. 12 am becomes 0, 12 pm stays 12 and 1 pm becomes
        // 13.
        if (hour == 0 || hour > 12) return false;
        if (am && hour == 12) hour = 0;
        if (pm && hour < 12) hour += 12;
    }
    if (hour > 23 || min > 59 || sec > 59 || msec > 999) return false;
    out = EncodeTime(hour, min, sec, msec);
    return true;
}

} // namespace

bool TryStrToDate(const QString& text, TDateTime& out) {
    Scanner sc{text};
    TDateTime d;
    // Text left after the date is an error, and out is written only on success.
    if (!ScanDate(sc, d) || !sc.end()) return false;
    out = d;
    return true;
}

TDateTime StrToDate(const QString& text) {
    TDateTime d;
    if (!TryStrToDate(text, d)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

bool TryStrToDateTime(const QString& text, TDateTime& out) {
    Scanner sc{text};
    TDateTime d, t = 0;
    if (ScanDate(sc, d) && (sc.end() || (ScanTime(sc, t) && sc.end()))) {
        // The fraction of a negative date counts away from zero: day -1 at 06:00 is -1.25, not
        // -0.75.
        out = d >= 0 ? d + t : d - t;
        return true;
    }
    // The first attempt moved its scanner, so the time alone is read from the start. Its date part
    // is then zero.
    Scanner st{text};
    if (ScanTime(st, t) && st.end()) {
        out = t;
        return true;
    }
    return false;
}

TDateTime StrToDateTime(const QString& text) {
    TDateTime d;
    if (!TryStrToDateTime(text, d))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return d;
}

} // namespace vcl
