/*
 * Builds two whole-number editors, one on a plain numeric edit and one on a data-bound edit,
 * stepped by the Up and Down arrows. The plain one passes reads and writes through Limitado, so
 * out-of-range typing is corrected when DoExit writes Value back. The data-bound one writes the
 * stepped value straight to its field once the link is in edit.
 */
#include "platform/ui/Spin.h"

#include "platform/db/DB.h"

#include <algorithm>

namespace vcl {

TSpinEdit::TSpinEdit(TComponent* owner) : TNumEdit(owner) { SetValue(0); }

long long TSpinEdit::Limitado(long long v) const {
    if (min_ == 0 && max_ == 0) return v;
    // Raising the upper bound to min_ keeps std::clamp's low <= high precondition: with min_ 10
    // and max_ 0, any input gives 10.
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

TDBSpinEdit::TDBSpinEdit(TComponent* owner) : TDBEdit(owner) {}

void TDBSpinEdit::KeyDown(Word& key, TShiftState shift) {
    TDBEdit::KeyDown(key, shift);
    if ((key != VK_UP && key != VK_DOWN) || !shift.Empty()) return;
    const long long passo = key == VK_UP ? increment_ : -increment_;
    // Cleared before the checks, so a plain arrow is consumed even when the field can't be edited.
    key = 0;
    TField* f = Field();
    if (ReadOnly() || !f || !link_->CanModify() || !link_->Edit()) return;
    long long v = static_cast<long long>(f->AsFloat()) + passo;
    if (min_ != 0 || max_ != 0) v = std::clamp(v, min_, std::max(min_, max_));
    f->SetAsFloat(static_cast<double>(v));
}

bool TDBSpinEdit::WantsKey(Word key, TShiftState shift) const {
    return key == VK_UP || key == VK_DOWN || TDBEdit::WantsKey(key, shift);
}

void TDBSpinEdit::KeyPress(Char& key) {
    // Whole numbers only; control keys pass.
    if (key >= 32 && !(key >= u'0' && key <= u'9') && key != u'-') key = 0;
    if (key) TDBEdit::KeyPress(key);
}

} // namespace vcl
