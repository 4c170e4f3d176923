// An integer spin edit (the original's spin edit): Up and Down step the value
// by Increment, kept within MinValue..MaxValue (both 0: no bound), as is what
// is typed, on exit.
#pragma once

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtEdits.h"

namespace vcl {

class TSpinEdit : public TNumEdit {
    VCL_CLASS(TSpinEdit, TNumEdit)
public:
    explicit TSpinEdit(TComponent* owner);
    long long Value() const;
    void SetValue(long long v);
    long long MinValue() const { return min_; }
    long long MaxValue() const { return max_; }
    void SetMinValue(long long v) { min_ = v; }
    void SetMaxValue(long long v) { max_ = v; }
    long long Increment() const { return increment_; }
    void SetIncrement(long long v) { increment_ = v; }
    void KeyDown(Word& key, TShiftState shift) override;
    bool WantsKey(Word key, TShiftState shift) const override;
    void DoExit() override;

private:
    long long Limitado(long long v) const;
    long long min_ = 0, max_ = 0, increment_ = 1;
};

// The data-aware spin edit: an integer field of the row, which Up and Down step
// by Increment (within MinValue..MaxValue, both 0: no bound), putting the row
// into edit as typing does.
class TDBSpinEdit : public TDBEdit {
    VCL_CLASS(TDBSpinEdit, TDBEdit)
public:
    explicit TDBSpinEdit(TComponent* owner);
    long long MinValue() const { return min_; }
    long long MaxValue() const { return max_; }
    void SetMinValue(long long v) { min_ = v; }
    void SetMaxValue(long long v) { max_ = v; }
    long long Increment() const { return increment_; }
    void SetIncrement(long long v) { increment_ = v; }
    void KeyDown(Word& key, TShiftState shift) override;
    bool WantsKey(Word key, TShiftState shift) const override;

protected:
    void KeyPress(Char& key) override;

private:
    long long min_ = 0, max_ = 0, increment_ = 1;
};

} // namespace vcl
