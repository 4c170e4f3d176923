#include "platform/ui/Spin.h"

#include <algorithm>

namespace vcl {

TSpinEdit::TSpinEdit(TComponent* owner) : TNumEdit(owner) { SetValue(0); }

long long TSpinEdit::Limitado(long long v) const {
    if (min_ == 0 && max_ == 0) return v;
    return std::clamp(v, min_, std::max(min_, max_));
}

long long TSpinEdit::Value() const { return Limitado(static_cast<long long>(TNumEdit::Value())); }

void TSpinEdit::SetValue(long long v) { TNumEdit::SetValue(static_cast<double>(Limitado(v))); }

void TSpinEdit::KeyDown(Word& key, TShiftState shift) {
    TNumEdit::KeyDown(key, shift);
    if ((key == VK_UP || key == VK_DOWN) && shift.Empty() && !ReadOnly()) {
        SetValue(Value() + (key == VK_UP ? increment_ : -increment_));
        key = 0;
    }
}

bool TSpinEdit::WantsKey(Word key, TShiftState shift) const {
    return key == VK_UP || key == VK_DOWN || TNumEdit::WantsKey(key, shift);
}

void TSpinEdit::DoExit() {
    SetValue(Value());
    TNumEdit::DoExit();
}

} // namespace vcl
