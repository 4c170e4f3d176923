/*
 * Gives a line edit Delphi edit masks by letting Qt enforce the typing rules while the value is
 * converted separately. The mask is translated to Qt's notation for the widget, and the original
 * is kept for turning a value into the shown text and back. Text is the value and EditText what is
 * shown; without a mask, Text falls back to the plain edit's. Leaving the edit validates it first.
 */
#include "platform/ui/Mask.h"

#include "platform/sys/Formats.h"

#include <QLineEdit>

namespace vcl {

QString QtInputMask(const QString& delphiMask) {
    EditMask em = ParseEditMask(delphiMask);
    if (em.mask.isEmpty()) return QString();
    const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    QString out;
    const QString& m = em.mask;
    for (qsizetype i = 0; i < m.size(); ++i) {
        QChar c = m[i];
        switch (c.unicode()) {
        case '\\':
            if (i + 1 < m.size()) {
                // An escaped character is a literal, and is escaped again only if Qt would read it
                // as a mask character: \A stays \A, while \L becomes a plain L.
                QChar lit = m[++i];
                if (qtSpecial.contains(lit)) out += u'\\';
                out += lit;
            }
            break;
        case '!': break;   // leading blanks: no Qt equivalent, the value logic handles it
        case '>': out += u'>'; break;
        case '<':
            if (i + 1 < m.size() && m[i + 1] == u'>') {
                out += u'!';
                ++i;
            } else {
                out += u'<';
            }
            break;
        // The two notations use 0 and 9 the opposite way round: Delphi's 0 is a required digit,
        // which Qt writes 9. So 00/99 becomes 99/00 when the date separator is a slash.
        case '0': out += u'9'; break;
        case '9': out += u'0'; break;
        case '#': out += u'#'; break;
        case 'L': out += u'A'; break;
        case 'l': out += u'a'; break;
        case 'A': out += u'N'; break;
        case 'a': out += u'n'; break;
        case 'C': out += u'X'; break;
        case 'c': out += u'x'; break;
        case '_': out += u' '; break;
        case '/': out += FormatSettings().DateSeparator; break;
        case ':': out += FormatSettings().TimeSeparator; break;
        default:
            if (qtSpecial.contains(c)) out += u'\\';
            out += c;
        }
    }
    return out + u';' + em.blank;
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::SetEditMask(const QString& mask) {
    // Read before the mask changes, because Text() decodes the shown text with the current mask.
    QString value = Text();
    editMask_ = mask;
    maskPart_ = ParseEditMask(mask).mask;
    if (QLineEdit* le = LineEdit()) {
        settingText_ = true;
        le->setInputMask(QtInputMask(mask));
        le->setText(IsMasked() ? ValueToMaskedText(editMask_, value) : value);
        settingText_ = false;
    }
}

QString TCustomMaskEdit::EditText() const {
    QLineEdit* le = LineEdit();
    // displayText keeps the mask's blanks, which text() would strip, and MaskedTextToValue is
    // given the text with them.
    return le ? le->displayText() : QString();
}

void TCustomMaskEdit::SetEditText(const QString& t) {
    if (t == EditText()) return;
    if (QLineEdit* le = LineEdit()) {
        settingText_ = true;
        le->setText(t);
        settingText_ = false;
    }
    Change();
}

QString TCustomMaskEdit::Text() const {
    if (!IsMasked()) return TCustomEdit::Text();
    return MaskedTextToValue(editMask_, EditText());
}

void TCustomMaskEdit::SetText(const QString& t) {
    if (!IsMasked()) {
        TCustomEdit::SetText(t);
        return;
    }
    SetEditText(ValueToMaskedText(editMask_, t));
    // Comes after the text is set, so that ValidateEdit, which skips unmodified edits, does not
    // reject an incomplete value set by code.
    SetModified(false);
}

void TCustomMaskEdit::ValidateEdit() {
    QLineEdit* le = LineEdit();
    if (!IsMasked() || !Modified() || !le) return;
    if (!le->hasAcceptableInput())
        throw EDBEditError(QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
}

void TCustomMaskEdit::DoExit() {
    // An exception here keeps the inherited exit handling from running.
    ValidateEdit();
    TCustomEdit::DoExit();
}

} // namespace vcl
