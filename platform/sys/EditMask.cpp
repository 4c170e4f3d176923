/*
 * Lays text into Delphi edit masks and takes it out again. Parse turns a mask into a list of
 * places, literal or fillable, with its options; StripLiterals reduces a text to the typed
 * characters, and Lay puts such characters back among the literals. The public functions chain
 * these steps and differ in whether an unfilled place shows as a space or as the mask's blank
 * character. A mask without places returns the text unchanged.
 */
#include "platform/sys/Formats.h"

#include <vector>

namespace vcl {

namespace {

enum class Case { None, Upper, Lower };

// One character position of a mask: a literal, or a place the user fills.
struct Slot {
    bool literal = false;
    QChar ch;          // the literal, or the mask character
    Case caseMode = Case::None;
};

struct ParsedMask {
    std::vector<Slot> places;
    bool reverse = false;  // '!': blanks lead
    bool saveLiterals = true;
    QChar blank = u'_';
};

bool IsMaskChar(QChar c) {
    switch (c.unicode()) {
    case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        return true;
    default:
        return false;
    }
}

ParsedMask Parse(const QString& editMask) {
    const TFormatSettings& fs = FormatSettings();
    ParsedMask pm;
    qsizetype i = 0;
    Case mode = Case::None;
    for (; i < editMask.size(); ++i) {
        QChar c = editMask[i];
        if (c == u';') break;
        // The escaped character is consumed here, so "\;" is a literal and does not end the mask.
        // A backslash at the very end stands for itself.
        if (c == u'\\' && i + 1 < editMask.size()) {
            pm.places.push_back(Slot{true, editMask[++i], mode});
        } else if (c == u'!') {
            pm.reverse = true;
        } else if (c == u'<' && i + 1 < editMask.size() && editMask[i + 1] == u'>') {
            // Tested before the single signs; otherwise "<>" would read as lower case followed by
            // upper case.
            mode = Case::None;
            ++i;
        } else if (c == u'>') {
            mode = Case::Upper;
        } else if (c == u'<') {
            mode = Case::Lower;
        } else if (IsMaskChar(c)) {
            pm.places.push_back(Slot{false, c, mode});
        } else if (c == u'/') {
            pm.places.push_back(Slot{true, fs.DateSeparator, mode});
        } else if (c == u':') {
            pm.places.push_back(Slot{true, fs.TimeSeparator, mode});
        } else if (c == u'_') {
            pm.places.push_back(Slot{true, u' ', mode});
        } else {
            pm.places.push_back(Slot{true, c, mode});
        }
    }
    // For "00/00;0;_" the save field is "0", so literals are not saved, and the blank is '_'. A
    // field left out keeps its default.
    if (i < editMask.size()) {  // ";save;blank"
        qsizetype j = editMask.indexOf(u';', i + 1);
        QString save = editMask.mid(i + 1, j < 0 ? -1 : j - i - 1);
        pm.saveLiterals = !save.startsWith(u'0');
        if (j >= 0 && j + 1 < editMask.size()) pm.blank = editMask[j + 1];
    }
    return pm;
}

QChar Cased(const Slot& s, QChar c) {
    if (s.caseMode == Case::Upper) return c.toUpper();
    if (s.caseMode == Case::Lower) return c.toLower();
    return c;
}

// Raw characters (no literals) laid into the mask; missing ones become `blank`.
QString Lay(const ParsedMask& pm, const QString& raw, QChar blank) {
    const int n = static_cast<int>(pm.places.size());
    QString out;
    if (!pm.reverse) {
        qsizetype k = 0;
        for (const Slot& s : pm.places) {
            if (s.literal) out += s.ch;
            else out += k < raw.size() ? Cased(s, raw[k++]) : blank;
        }
        out += raw.mid(k);  // characters beyond the mask are kept, as Delphi does
    } else {
        // Right-aligned: the last raw character goes to the last place.
        qsizetype k = raw.size() - 1;
        QString rev;
        for (int idx = n - 1; idx >= 0; --idx) {
            const Slot& s = pm.places[static_cast<size_t>(idx)];
            if (s.literal) rev.prepend(s.ch);
            else rev.prepend(k >= 0 ? Cased(s, raw[k--]) : blank);
        }
        // Surplus characters stay in front: "1234" in three places leaves k at 0, which gives "1"
        // before "234". When all fit, k is -1 and nothing is added.
        out = raw.left(k + 1) + rev;
    }
    return out;
}

// The typed characters of a text that already holds the literals in place.
QString StripLiterals(const ParsedMask& pm, const QString& text) {
    QString raw;
    qsizetype k = 0;
    for (const Slot& s : pm.places) {
        if (k >= text.size()) break;
        if (s.literal) {
            // So "12-34" and "1234" both give "1234" under the mask "00-00".
            if (text[k] == s.ch) ++k;  // a missing literal takes no character
        } else {
            raw += text[k++];
        }
    }
    raw += text.mid(k);
    return raw;
}

} // namespace

EditMask ParseEditMask(const QString& editMask) {
    EditMask em;
    qsizetype i = 0;
    for (; i < editMask.size(); ++i) {
        // Skips the escaped character, as Parse does, so both stop at the same semicolon.
        if (editMask[i] == u'\\') { ++i; continue; }
        if (editMask[i] == u';') break;
    }
    em.mask = editMask.left(i);
    ParsedMask pm = Parse(editMask);
    em.saveLiterals = pm.saveLiterals;
    em.blank = pm.blank;
    return em;
}

QString FormatMaskText(const QString& editMask, const QString& value) {
    ParsedMask pm = Parse(editMask);
    if (pm.places.empty()) return value;
    QString raw = pm.saveLiterals ? StripLiterals(pm, value) : value;
    return Lay(pm, raw, u' ');
}

QString MaskedTextToValue(const QString& editMask, const QString& displayed) {
    ParsedMask pm = Parse(editMask);
    if (pm.places.empty()) return displayed;
    QString raw = StripLiterals(pm, displayed);
    if (pm.reverse) {
        qsizetype n = 0;
        while (n < raw.size() && raw[n] == pm.blank) ++n;
        raw.remove(0, n);
    } else {
        while (!raw.isEmpty() && raw.back() == pm.blank) raw.chop(1);
    }
    // Comes after the trim, which looks for the blank character. Under "000;0;_" the text "12_"
    // becomes "12", while "1_3" becomes "1 3": an inner gap keeps its place as a space.
    raw.replace(pm.blank, u' ');
    if (!pm.saveLiterals) return raw;
    return Lay(pm, raw, u' ');
}

QString ValueToMaskedText(const QString& editMask, const QString& value) {
    ParsedMask pm = Parse(editMask);
    if (pm.places.empty()) return value;
    QString raw = pm.saveLiterals ? StripLiterals(pm, value) : value;
    // Spaces at the open end stand for unfilled places. Dropping them lets Lay show the blank
    // character there; inner spaces stay.
    if (pm.reverse) {
        while (!raw.isEmpty() && raw.front() == u' ') raw.remove(0, 1);
    } else {
        while (!raw.isEmpty() && raw.back() == u' ') raw.chop(1);
    }
    return Lay(pm, raw, pm.blank);
}

} // namespace vcl
