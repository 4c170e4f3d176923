/*
 * Converts between TDateTime doubles, Qt's date types and separate calendar fields, and turns
 * Variants into text. Code that needs whole days or milliseconds from a TDateTime goes through
 * Split, and QDateTimeToDateTime rebuilds the double through Combine, so both follow one sign
 * rule. DateOf and TimeOf work on the double directly, without Split's rounding.
 */
#include "platform/sys/SysUtils.h"

#include "platform/sys/Formats.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace vcl {

namespace {

constexpr double kMSecsPerDay = 86400000.0;

qint64 DeltaJulian() {
    // Day 0 of a TDateTime as a Julian day, computed once; 1900-01-01 lies two days later and so
    // becomes 2.0.
    static const qint64 base = QDate(1899, 12, 30).toJulianDay();
    return base;
}

// Delphi's DateTimeToTimeStamp: whole days by truncation, the time of day
// from the absolute fraction rounded to the millisecond.
void Split(TDateTime t, qint64& days, qint64& msecs) {
    // Truncation goes toward zero and the fraction loses its sign, so -1.25 gives day -1 and
    // 21600000 ms, which is 06:00 on 1899-12-29.
    double whole = std::trunc(t);
    days = static_cast<qint64>(whole);
    msecs = static_cast<qint64>(std::llround(std::fabs(t - whole) * kMSecsPerDay));
    // Rounding can reach a full day: 1.9999999999 rounds to 86400000 ms and becomes day 2 at 0 ms.
    // Negative values step away from zero, so -1.9999999999 becomes day -2.
    if (msecs >= static_cast<qint64>(kMSecsPerDay)) {
        msecs -= static_cast<qint64>(kMSecsPerDay);
        days += (t < 0 ? -1 : 1);
    }
}

// The time is subtracted from a negative day because Split reads the fraction as an absolute
// value: day -1 at 06:00 is -1.25, where adding would give -0.75, read back as 18:00 on day 0.
TDateTime Combine(double date, double time) { return date >= 0 ? date + time : date - time; }

} // namespace

void Abort() { throw EAbort(); }

QString VarToStr(const Variant& v) {
    if (VarIsNull(v)) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return IntToStr(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return QString::number(v.toULongLong());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return DateTimeToStr(QDateTimeToDateTime(v.toDateTime()));
    case QMetaType::QDate:
        return DateToStr(QDateToDateTime(v.toDate()));
    case QMetaType::QTime: {
        QTime tm = v.toTime();
        return TimeToStr(EncodeTime(tm.hour(), tm.minute(), tm.second(), tm.msec()));
    }
    default:
        return v.toString();
    }
}

TDateTime QDateToDateTime(const QDate& d) {
    if (!d.isValid()) return kNoDate;
    return static_cast<double>(d.toJulianDay() - DeltaJulian());
}

QDate DateTimeToQDate(TDateTime t) {
    qint64 days, ms;
    Split(t, days, ms);
    return QDate::fromJulianDay(days + DeltaJulian());
}

// The wall time as the value carries it, whatever its time spec.
TDateTime QDateTimeToDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return kNoDate;
    QTime tm = dt.time();
    double frac = (tm.msecsSinceStartOfDay()) / kMSecsPerDay;
    return Combine(QDateToDateTime(dt.date()), frac);
}

// A TDateTime has no time zone: built as UTC, the wall time exists on every
// day (local midnights skipped by daylight saving included).
QDateTime DateTimeToQDateTime(TDateTime t) {
    qint64 days, ms;
    Split(t, days, ms);
    return QDateTime(QDate::fromJulianDay(days + DeltaJulian()),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), Qt::UTC);
}

TDateTime EncodeDate(int year, int month, int day) {
    // Year and month are checked before daysInMonth is asked for the month's length, which refuses
    // 2023-02-29 because that February has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > QDate(year, month, 1).daysInMonth())
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return QDateToDateTime(QDate(year, month, day));
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / kMSecsPerDay;
}

void DecodeDate(TDateTime t, int& year, int& month, int& day) {
    QDate d = DateTimeToQDate(t);
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec) {
    qint64 days, ms;
    Split(t, days, ms);
    hour = static_cast<int>(ms / 3600000);
    min = static_cast<int>(ms / 60000 % 60);
    sec = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

// Truncation matches Split's day for negative values: -1.25 belongs to day -1, where floor would
// give -2.
TDateTime DateOf(TDateTime t) { return std::trunc(t); }
TDateTime TimeOf(TDateTime t) { return std::fabs(t - std::trunc(t)); }

} // namespace vcl
