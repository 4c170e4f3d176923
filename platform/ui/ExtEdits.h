// Numeric, currency and date edits (the small numeric-edit component and the
// RxLib-style currency and date edits the screens use).
#pragma once

#include "platform/sys/SysUtils.h"
#include "platform/ui/Mask.h"

namespace vcl {

// A numeric edit: digits, one decimal comma and a leading minus are accepted;
// Value() reads the typed number (0 when empty).
class TNumEdit : public TCustomEdit {
    VCL_CLASS(TNumEdit, TCustomEdit)
public:
    explicit TNumEdit(TComponent* owner);
    double Value() const;
    void SetValue(double v);
    long long AsInteger() const { return static_cast<long long>(Value()); }
    int Decimals() const { return decimals_; }
    void SetDecimals(int d);
    bool ShowThousands() const { return thousands_; }
    void SetShowThousands(bool v);
    bool IsEmpty() const { return Text().trimmed().isEmpty(); }
    void KeyPress(Char& key) override;
    void DoExit() override;

protected:
    TNumEdit(TComponent* owner, int decimals, bool thousands);
    QString Formatted(double v) const;

private:
    int decimals_ = 0;
    bool thousands_ = false;
};

// A currency edit: two decimals and thousands by default, shown right-aligned
// with DisplayFormat when the focus is elsewhere.
class TCurrencyEdit : public TNumEdit {
    VCL_CLASS(TCurrencyEdit, TNumEdit)
public:
    explicit TCurrencyEdit(TComponent* owner);
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f);
    int DecimalPlaces() const { return Decimals(); }
    void SetDecimalPlaces(int d) { SetDecimals(d); }
    void SetValue(double v);
    double Value() const { return TNumEdit::Value(); }

private:
    QString displayFormat_ = QStringLiteral(",0.00");
};

// A date edit that can be empty: Date() is 0 (kNoDate) when nothing is typed.
class TDateEdit : public TCustomMaskEdit {
    VCL_CLASS(TDateEdit, TCustomMaskEdit)
public:
    explicit TDateEdit(TComponent* owner);
    // EConvertError when the text is not a date.
    TDateTime Date() const;
    void SetDate(TDateTime d);   // 0 empties it
    bool IsEmpty() const;
    void Clear() { SetDate(kNoDate); }
};

// A time edit of hours and minutes ("hh:mm"); an empty edit reads 00:00.
class TTimeEdit : public TCustomMaskEdit {
    VCL_CLASS(TTimeEdit, TCustomMaskEdit)
public:
    explicit TTimeEdit(TComponent* owner);
    // The time of day (no date part); EConvertError for hours past 23 or
    // minutes past 59.
    TDateTime Time() const;
    void SetTime(TDateTime t);
};

} // namespace vcl
