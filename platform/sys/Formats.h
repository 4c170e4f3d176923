// Delphi formatting with Brazilian separators (decimal comma, thousands dot,
// "dd/mm/yyyy"), whatever the process locale. Used by fields, grids, reports
// and layouts alike.
#pragma once

#include "platform/sys/SysUtils.h"

namespace vcl {

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString CurrencyString = QStringLiteral("R$");
};
// The library's settings; never the machine locale.
TFormatSettings& FormatSettings();

// FormatFloat masks: "0", "#", ".", ",", "E+", ';' sections, quoted literals.
QString FormatFloat(const QString& mask, double value);
// FormatDateTime: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// am/pm, "c", "ddddd", "tt", quoted literals, '/' and ':' separators.
QString FormatDateTime(const QString& format, TDateTime value);
QString DateToStr(TDateTime value);
QString TimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value);
// Shortest text that reads back to the value (15 significant digits), decimal comma.
QString FloatToStr(double value);
QString IntToStr(long long value);
// Delphi's FormatFloat("0.00")-like fixed form used by FloatToStrF(ffFixed).
QString FloatToStrFixed(double value, int digits);
// Conversions raising EConvertError with Delphi's message on bad input.
double StrToFloat(const QString& text);
long long StrToInt(const QString& text);
long long StrToIntDef(const QString& text, long long def);
double StrToFloatDef(const QString& text, double def);
bool TryStrToFloat(const QString& text, double& out);
bool TryStrToInt(const QString& text, long long& out);
TDateTime StrToDate(const QString& text);      // "dd/mm/yyyy" (two-digit years pivot like Delphi)
TDateTime StrToDateTime(const QString& text);
bool TryStrToDate(const QString& text, TDateTime& out);

// Delphi edit masks ("99.999.999/9999-99;0;_"): apply to raw text for
// display, and strip literals back when the mask's save-literals flag is 0.
QString FormatMaskText(const QString& editMask, const QString& value);
struct EditMask {
    QString mask;        // the mask part before the first ';'
    bool saveLiterals = true;
    QChar blank = u'_';
};
EditMask ParseEditMask(const QString& editMask);
// Text as stored when the user typed `displayed` into the masked edit.
QString MaskedTextToValue(const QString& editMask, const QString& displayed);

} // namespace vcl
