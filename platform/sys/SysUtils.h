// Basic types shared by every platform layer: exceptions, Variant, TDateTime.
#pragma once

#include <QString>
#include <QVariant>

class QDate;
class QDateTime;
#include <exception>
#include <string>

namespace vcl {

// Base of every exception the library raises; carries a display message.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : msg_(std::move(message)), utf8_(msg_.toStdString()) {}
    ~Exception() override = default;
    const QString& Message() const { return msg_; }
    void SetMessage(const QString& m) { msg_ = m; utf8_ = m.toStdString(); }
    const char* what() const noexcept override { return utf8_.c_str(); }
    // Delphi's ClassName, used by handlers that react on the exception class.
    virtual const char* ClassName() const { return "Exception"; }

private:
    QString msg_;
    std::string utf8_;
};

#define VCL_EXCEPTION_CLASS(Name, Base)                                   \
    class Name : public Base {                                            \
    public:                                                               \
        using Base::Base;                                                 \
        const char* ClassName() const override { return #Name; }          \
    };

// The silent exception: ends a handler without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    explicit EAbort(QString m) : Exception(std::move(m)) {}
    const char* ClassName() const override { return "EAbort"; }
};

VCL_EXCEPTION_CLASS(EConvertError, Exception)
VCL_EXCEPTION_CLASS(EVariantError, Exception)
VCL_EXCEPTION_CLASS(EInOutError, Exception)
VCL_EXCEPTION_CLASS(EListError, Exception)
VCL_EXCEPTION_CLASS(EInvalidOperation, Exception)

[[noreturn]] void Abort();

// Delphi's Variant: an invalid or null QVariant is Null.
using Variant = QVariant;
inline Variant Null() { return Variant(); }
inline bool VarIsNull(const Variant& v) { return !v.isValid() || v.isNull(); }
// VarToStr: Null gives the empty text; numbers and dates in Delphi's text form.
QString VarToStr(const Variant& v);

// Delphi's TDateTime: days since 1899-12-30, time as the fraction.
using TDateTime = double;
constexpr TDateTime kNoDate = 0.0;
TDateTime QDateTimeToDateTime(const QDateTime& dt);
QDateTime DateTimeToQDateTime(TDateTime t);   // in UTC: never through local time
TDateTime QDateToDateTime(const QDate& d);
QDate DateTimeToQDate(TDateTime t);
TDateTime EncodeDate(int year, int month, int day);   // EConvertError when invalid
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeDate(TDateTime t, int& year, int& month, int& day);
void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec);
TDateTime DateOf(TDateTime t);   // Trunc of the day
TDateTime TimeOf(TDateTime t);   // the time of day (absolute fraction)

} // namespace vcl
