// Delphi formatting with Brazilian separators (decimal comma, thousands dot,
// "dd/mm/yyyy"), whatever the process locale. Used by fields, grids, reports
// and layouts alike.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QStringList>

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
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QStringList ShortMonthNames = {
        QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"), QStringLiteral("abr"),
        QStringLiteral("mai"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("ago"),
        QStringLiteral("set"), QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
    // Capitalised, as the Brazilian long month names the original ran with.
    QStringList LongMonthNames = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
        QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
    // Sunday first, as Delphi's DayOfWeek.
    QStringList ShortDayNames = {
        QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"), QStringLiteral("qua"),
        QStringLiteral("qui"), QStringLiteral("sex"), QStringLiteral("sáb")};
    QStringList LongDayNames = {
        QStringLiteral("domingo"), QStringLiteral("segunda-feira"), QStringLiteral("terça-feira"),
        QStringLiteral("quarta-feira"), QStringLiteral("quinta-feira"), QStringLiteral("sexta-feira"),
        QStringLiteral("sábado")};
    // Two-digit years fall within this many years before the current one.
    int TwoDigitYearCenturyWindow = 50;
};
// The library's settings; never the machine locale.
TFormatSettings& FormatSettings();

// FormatFloat masks: "0", "#", ".", ",", "E+00", ';' sections (positive;
// negative;zero), quoted literals. The value is first taken to 15 significant
// digits and then rounded half away from zero on that decimal text. A value
// that rounds to zero is shown as zero (zero section, no minus sign).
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
TDateTime StrToDateTime(const QString& text);  // date, then an optional "hh:nn[:ss]"
bool TryStrToDate(const QString& text, TDateTime& out);
bool TryStrToDateTime(const QString& text, TDateTime& out);

// Delphi edit masks ("99.999.999/9999-99;0;_"): apply to raw text for
// display, and strip literals back when the mask's save-literals flag is 0.
// Mask characters: 0 9 # L l A a C c take one character each; > and <
// switch to upper/lower case ("<>" ends it); \ makes the next character a
// literal; ! fills from the right (blanks lead); '/' and ':' are the date and
// time separators; '_' is a space; anything else is a literal.
// FormatMaskText: when the save flag is 0 `value` holds only the typed
// characters and the literals are inserted; when it is 1 `value` already
// holds them at their places. Missing characters become spaces, as Delphi's
// FormatMaskText does.
QString FormatMaskText(const QString& editMask, const QString& value);
struct EditMask {
    QString mask;        // the mask part before the first ';'
    bool saveLiterals = true;
    QChar blank = u'_';
};
EditMask ParseEditMask(const QString& editMask);
// Text as stored when the user typed `displayed` (the edit text, blanks
// shown with the mask's blank character) into the masked edit: literals
// stripped when the save flag is 0, unfilled trailing (leading with '!')
// blanks dropped, the remaining blanks as spaces.
QString MaskedTextToValue(const QString& editMask, const QString& displayed);
// The edit text the masked edit shows for a stored value (blanks with the
// mask's blank character); the inverse of MaskedTextToValue.
QString ValueToMaskedText(const QString& editMask, const QString& value);

} // namespace vcl
