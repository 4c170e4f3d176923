/*
 * Implements edits whose text is the only store of their value: reading parses the text and
 * setting writes formatted text back. The numeric edits filter keys as they are typed and reformat
 * when the focus leaves, using the separators from FormatSettings. The date and time edits rely on
 * an input mask for the shape of the text and check the actual value only when it is read.
 */
#include "platform/ui/ExtEdits.h"

#include "platform/sys/Formats.h"

#include <QLineEdit>
#include <cmath>

namespace vcl {

// ------------------------------------------------------------- numeric edit

TNumEdit::TNumEdit(TComponent* owner) : TNumEdit(owner, 0, false) {}

TNumEdit::TNumEdit(TComponent* owner, int decimals, bool thousands)
    : TCustomEdit(owner), decimals_(decimals), thousands_(thousands) {
    if (QLineEdit* le = LineEdit()) le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Group separators are removed before parsing, so with '.' for thousands and ',' for decimals
// "1.234,50" reads 1234.5. Empty or unreadable text, such as a lone minus, gives 0 instead of an
// error.
double TNumEdit::Value() const {
    QString t = Text().trimmed();
    if (t.isEmpty()) return 0;
    t.remove(FormatSettings().ThousandSeparator);
    double v = 0;
    if (!TryStrToFloat(t, v)) return 0;
    return v;
}

// Two decimals with thousands build the mask ",0.00"; no decimals and no thousands give "0".
QString TNumEdit::Formatted(double v) const {
    QString mask = thousands_ ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals_ > 0) mask += u'.' + QString(decimals_, u'0');
    return FormatFloat(mask, v);
}

void TNumEdit::SetValue(double v) { SetText(Formatted(v)); }

void TNumEdit::SetDecimals(int d) {
    decimals_ = std::max(0, d);
    // An empty edit stays empty instead of turning into a formatted zero.
    if (!IsEmpty()) SetValue(Value());
}

void TNumEdit::SetShowThousands(bool v) {
    thousands_ = v;
    if (!IsEmpty()) SetValue(Value());
}

// The inherited handling runs first and may already have cleared the key; a 0 then leaves through
// the control-key test.
void TNumEdit::KeyPress(Char& key) {
    TCustomEdit::KeyPress(key);
    if (key < 32) return;   // control keys pass
    QChar c(key);
    const QChar dec = FormatSettings().DecimalSeparator;
    if (c.isDigit()) return;
    // One minus, and only with the caret at the start.
    if (c == u'-' && SelStart() == 0 && !Text().contains(u'-')) return;
    // A dot is accepted as well as the configured separator and is rewritten to it, so the text
    // contains only the form that Value() can parse. A second separator is refused.
    if ((c == dec || c == u'.') && decimals_ > 0 && !Text().contains(dec)) {
        key = dec.unicode();
        return;
    }
    // A zero key tells the caller that the character is refused.
    key = 0;
}

void TNumEdit::DoExit() {
    // The typed number is shown in its format once the user leaves.
    if (!IsEmpty()) {
        // The text is written only if it differs, so leaving an already formatted edit causes no
        // change.
        QString f = Formatted(Value());
        if (f != Text()) SetText(f);
    }
    TCustomEdit::DoExit();
}

// ------------------------------------------------------------ currency edit

TCurrencyEdit::TCurrencyEdit(TComponent* owner) : TNumEdit(owner, 2, true) {}

void TCurrencyEdit::SetDisplayFormat(const QString& f) {
    displayFormat_ = f;
    if (!IsEmpty()) SetValue(Value());
}

void TCurrencyEdit::SetValue(double v) { SetText(displayFormat_.isEmpty() ? Formatted(v) : FormatFloat(displayFormat_, v)); }

// ---------------------------------------------------------------- date edit

TDateEdit::TDateEdit(TComponent* owner) : TCustomMaskEdit(owner) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    SetWidth(90);
}

// The mask keeps its separators in the text even when nothing is typed, so they are taken out
// before testing for blanks.
bool TDateEdit::IsEmpty() const {
    QString t = Text();
    t.remove(FormatSettings().DateSeparator);
    return t.trimmed().isEmpty();
}

TDateTime TDateEdit::Date() const {
    if (IsEmpty()) return kNoDate;
    return StrToDate(Text().trimmed());
}

void TDateEdit::SetDate(TDateTime d) {
    if (d == kNoDate) SetText(QString());
    else SetText(DateToStr(d));
}

TTimeEdit::TTimeEdit(TComponent* owner) : TCustomMaskEdit(owner) {
    SetEditMask(QStringLiteral("!90:00;1;_"));
    SetWidth(50);
    SetTime(0);
}

// A missing part counts as 0: "8:" reads 08:00 and ":30" reads 00:30. A part that is not a number,
// or is out of range as in "24:00", throws with the text as typed.
TDateTime TTimeEdit::Time() const {
    const QString t = Text();
    const int separador = t.indexOf(u':');
    const QString h = (separador < 0 ? t : t.left(separador)).trimmed();
    const QString m = separador < 0 ? QString() : t.mid(separador + 1).trimmed();
    bool okH = true, okM = true;
    const int hora = h.isEmpty() ? 0 : h.toInt(&okH);
    const int minuto = m.isEmpty() ? 0 : m.toInt(&okM);
    if (!okH || !okM || hora < 0 || hora > 23 || minuto < 0 || minuto > 59)
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(t));
    return EncodeTime(hora, minuto, 0, 0);
}

void TTimeEdit::SetTime(TDateTime t) { SetText(FormatDateTime(QStringLiteral("hh:nn"), t)); }

} // namespace vcl
