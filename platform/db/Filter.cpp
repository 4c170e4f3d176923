// Filter expressions of datasets: comparisons of fields with constants,
// AND/OR/NOT, parentheses, IS [NOT] NULL, "= NULL", IN (...) and LIKE; a
// text constant ending in '*' matches by prefix (Delphi's partial compare).
#include "platform/db/DBPrivate.h"

#include "platform/sys/Formats.h"

#include <QRegularExpression>
#include <cmath>

namespace vcl {

struct TDataSet::Impl::FilterExpr {
    enum Kind { Field, Const, And, Or, Not, Cmp, IsNull, In, Like } kind = Const;
    QString op;                 // Cmp: = <> < > <= >=
    QString name;               // Field
    Variant value;              // Const
    bool negate = false;        // IsNull / In / Like
    std::vector<std::shared_ptr<FilterExpr>> args;
};

namespace {

using Expr = TDataSet::Impl::FilterExpr;
using ExprP = std::shared_ptr<Expr>;

struct Token {
    enum Kind { End, Name, Str, Num, Op, LParen, RParen, Comma } kind = End;
    QString text;
};

class Parser {
public:
    explicit Parser(const QString& s) : s_(s) { Advance(); }

    ExprP Parse() {
        ExprP e = ParseOr();
        if (tok_.kind != Token::End) Fail();
        return e;
    }

private:
    [[noreturn]] void Fail() const {
        throw EDatabaseError(QStringLiteral("Filter expression incorrectly terminated: %1").arg(s_));
    }
    bool IsWord(const char* w) const {
        return tok_.kind == Token::Name && tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void Advance() {
        const qsizetype n = s_.size();
        while (i_ < n && s_[i_].isSpace()) ++i_;
        tok_ = Token();
        if (i_ >= n) return;
        const QChar c = s_[i_];
        if (c == u'\'') {
            QString v;
            ++i_;
            for (;;) {
                if (i_ >= n) Fail();
                if (s_[i_] == u'\'') {
                    if (i_ + 1 < n && s_[i_ + 1] == u'\'') { v += u'\''; i_ += 2; continue; }
                    ++i_;
                    break;
                }
                v += s_[i_++];
            }
            tok_ = {Token::Str, v};
            return;
        }
        if (c == u'[' ) {
            const qsizetype k = s_.indexOf(u']', i_);
            if (k < 0) Fail();
            tok_ = {Token::Name, s_.mid(i_ + 1, k - i_ - 1)};
            i_ = k + 1;
            return;
        }
        if (c.isDigit() || (c == u'.' && i_ + 1 < n && s_[i_ + 1].isDigit())) {
            qsizetype k = i_;
            while (k < n && (s_[k].isDigit() || s_[k] == u'.')) ++k;
            tok_ = {Token::Num, s_.mid(i_, k - i_)};
            i_ = k;
            return;
        }
        if (c.isLetter() || c == u'_') {
            qsizetype k = i_;
            while (k < n && (s_[k].isLetterOrNumber() || s_[k] == u'_' || s_[k] == u'.')) ++k;
            tok_ = {Token::Name, s_.mid(i_, k - i_)};
            i_ = k;
            return;
        }
        if (c == u'(') { tok_ = {Token::LParen, QStringLiteral("(")}; ++i_; return; }
        if (c == u')') { tok_ = {Token::RParen, QStringLiteral(")")}; ++i_; return; }
        if (c == u',') { tok_ = {Token::Comma, QStringLiteral(",")}; ++i_; return; }
        static const char* ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
        for (const char* op : ops) {
            const QLatin1String o(op);
            if (QStringView(s_).mid(i_).startsWith(o)) {
                tok_ = {Token::Op, o == QLatin1String("!=") ? QStringLiteral("<>") : QString(o)};
                i_ += o.size();
                return;
            }
        }
        Fail();
    }
    ExprP Make(Expr::Kind k) {
        auto e = std::make_shared<Expr>();
        e->kind = k;
        return e;
    }
    ExprP ParseOr() {
        ExprP l = ParseAnd();
        while (IsWord("or")) {
            Advance();
            ExprP e = Make(Expr::Or);
            e->args = {l, ParseAnd()};
            l = e;
        }
        return l;
    }
    ExprP ParseAnd() {
        ExprP l = ParseNot();
        while (IsWord("and")) {
            Advance();
            ExprP e = Make(Expr::And);
            e->args = {l, ParseNot()};
            l = e;
        }
        return l;
    }
    ExprP ParseNot() {
        if (IsWord("not")) {
            Advance();
            ExprP e = Make(Expr::Not);
            e->args = {ParseNot()};
            return e;
        }
        return ParseCmp();
    }
    ExprP ParseCmp() {
        ExprP l = ParseOperand();
        if (tok_.kind == Token::Op) {
            ExprP e = Make(Expr::Cmp);
            e->op = tok_.text;
            Advance();
            if (IsWord("null")) {
                Advance();
                ExprP n = Make(Expr::IsNull);
                n->negate = e->op == u"<>";
                if (e->op != u"=" && e->op != u"<>") Fail();
                n->args = {l};
                return n;
            }
            e->args = {l, ParseOperand()};
            return e;
        }
        if (IsWord("is")) {
            Advance();
            ExprP n = Make(Expr::IsNull);
            if (IsWord("not")) { n->negate = true; Advance(); }
            if (!IsWord("null")) Fail();
            Advance();
            n->args = {l};
            return n;
        }
        bool negate = false;
        if (IsWord("not")) { negate = true; Advance(); }
        if (IsWord("in")) {
            Advance();
            if (tok_.kind != Token::LParen) Fail();
            Advance();
            ExprP e = Make(Expr::In);
            e->negate = negate;
            e->args.push_back(l);
            for (;;) {
                e->args.push_back(ParseOperand());
                if (tok_.kind == Token::Comma) { Advance(); continue; }
                if (tok_.kind != Token::RParen) Fail();
                Advance();
                break;
            }
            return e;
        }
        if (IsWord("like")) {
            Advance();
            ExprP e = Make(Expr::Like);
            e->negate = negate;
            e->args = {l, ParseOperand()};
            return e;
        }
        if (negate) Fail();
        return l;
    }
    ExprP ParseOperand() {
        if (tok_.kind == Token::LParen) {
            Advance();
            ExprP e = ParseOr();
            if (tok_.kind != Token::RParen) Fail();
            Advance();
            return e;
        }
        if (tok_.kind == Token::Str) {
            ExprP e = Make(Expr::Const);
            e->value = tok_.text;
            Advance();
            return e;
        }
        if (tok_.kind == Token::Num) {
            ExprP e = Make(Expr::Const);
            bool ok;
            e->value = tok_.text.toDouble(&ok);
            if (!ok) Fail();
            Advance();
            return e;
        }
        if (tok_.kind == Token::Op && tok_.text == u"-") Fail();
        if (tok_.kind == Token::Name) {
            if (IsWord("null")) {
                Advance();
                return Make(Expr::Const);
            }
            if (IsWord("true") || IsWord("false")) {
                ExprP e = Make(Expr::Const);
                e->value = IsWord("true");
                Advance();
                return e;
            }
            ExprP e = Make(Expr::Field);
            e->name = tok_.text;
            Advance();
            return e;
        }
        Fail();
    }

    QString s_;
    qsizetype i_ = 0;
    Token tok_;
};

struct Value {
    const TField* field = nullptr;   // set for field operands
    Variant v;                       // stored form for fields, constant otherwise
};

Value Operand(const Expr& e, const TDataSet& ds) {
    Value out;
    if (e.kind == Expr::Field) {
        TField* f = ds.FieldByName(e.name);
        out.field = f;
        out.v = DecodeStored(f, ds.D()->Cell(f));
    } else if (e.kind == Expr::Const) {
        out.v = e.value;
    } else {
        out.v = EvalFilter(e, ds, {});
    }
    return out;
}

// Converts a constant to the stored form of the field it is compared with.
Variant AsStored(const TField* f, const Variant& c) {
    if (VarIsNull(c)) return c;
    switch (StorageOf(f->DataType())) {
    case stString: return c.typeId() == QMetaType::QString ? c : Variant(VarToStr(c));
    case stInt: case stFloat:
        return c.typeId() == QMetaType::QString ? Variant(StrToFloat(c.toString())) : Variant(c.toDouble());
    case stDateTime:
        return c.typeId() == QMetaType::QString ? Variant(StrToDateTime(c.toString())) : Variant(c.toDouble());
    case stBool:
        return c.typeId() == QMetaType::QString ? Variant(c.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
                                                : Variant(c.toBool());
    default: return c;
    }
}

int Compare(const Value& a, const Value& b, bool ci, bool* partialMatch, bool allowPartial) {
    const TField* f = a.field ? a.field : b.field;
    Storage st = stFloat;
    Variant x = a.v, y = b.v;
    if (f) {
        st = StorageOf(f->DataType());
        if (!a.field) x = AsStored(f, x);
        if (!b.field) y = AsStored(f, y);
    } else if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString) {
        st = stString;
        x = VarToStr(x);
        y = VarToStr(y);
    }
    if (st == stString && allowPartial && !b.field && partialMatch) {
        const QString pattern = y.toString();
        if (pattern.endsWith(u'*')) {
            *partialMatch = x.toString().startsWith(pattern.chopped(1), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return 0;
        }
    }
    return CompareStored(st, x, y, ci);
}



} // namespace

std::shared_ptr<TDataSet::Impl::FilterExpr> CompileFilter(const QString& text) { return Parser(text).Parse(); }

bool EvalFilter(const Expr& e, const TDataSet& ds, TFilterOptions opts) {
    const bool ci = opts.Contains(foCaseInsensitive);
    switch (e.kind) {
    case Expr::And: return EvalFilter(*e.args[0], ds, opts) && EvalFilter(*e.args[1], ds, opts);
    case Expr::Or: return EvalFilter(*e.args[0], ds, opts) || EvalFilter(*e.args[1], ds, opts);
    case Expr::Not: return !EvalFilter(*e.args[0], ds, opts);
    case Expr::IsNull: {
        const Value v = Operand(*e.args[0], ds);
        bool isNull = VarIsNull(v.v);
        return e.negate ? !isNull : isNull;
    }
    case Expr::Cmp: {
        const Value a = Operand(*e.args[0], ds), b = Operand(*e.args[1], ds);
        if (VarIsNull(a.v) || VarIsNull(b.v)) return false;
        bool partial = false;
        const bool allowPartial = !opts.Contains(foNoPartialCompare) && (e.op == u"=" || e.op == u"<>");
        bool hadPartial = false;
        int c;
        {
            bool pm = false;
            const QString pattern = (!b.field && b.v.typeId() == QMetaType::QString) ? b.v.toString() : QString();
            hadPartial = allowPartial && pattern.endsWith(u'*') && (!a.field || StorageOf(a.field->DataType()) == stString);
            c = Compare(a, b, ci, hadPartial ? &pm : nullptr, hadPartial);
            partial = pm;
        }
        if (hadPartial) return e.op == u"=" ? partial : !partial;
        if (e.op == u"=") return c == 0;
        if (e.op == u"<>") return c != 0;
        if (e.op == u"<") return c < 0;
        if (e.op == u">") return c > 0;
        if (e.op == u"<=") return c <= 0;
        return c >= 0;
    }
    case Expr::In: {
        const Value a = Operand(*e.args[0], ds);
        bool found = false;
        if (!VarIsNull(a.v))
            for (size_t i = 1; i < e.args.size() && !found; ++i) {
                const Value b = Operand(*e.args[i], ds);
                found = !VarIsNull(b.v) && Compare(a, b, ci, nullptr, false) == 0;
            }
        return e.negate ? !found : found;
    }
    case Expr::Like: {
        const Value a = Operand(*e.args[0], ds), b = Operand(*e.args[1], ds);
        if (VarIsNull(a.v) || VarIsNull(b.v)) return false;
        const QString text = VarToStr(a.field ? PublicValue(a.field, a.v) : a.v);
        const QString pat = VarToStr(b.v);
        // % any run, _ one character.
        QString rx;
        for (QChar ch : pat) {
            if (ch == u'%') rx += QStringLiteral(".*");
            else if (ch == u'_') rx += u'.';
            else rx += QRegularExpression::escape(QString(ch));
        }
        QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                              ci ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
        const bool m = re.match(text).hasMatch();
        return e.negate ? !m : m;
    }
    case Expr::Field: {
        const Value v = Operand(e, ds);
        return !VarIsNull(v.v) && v.v.toBool();
    }
    case Expr::Const:
        return !VarIsNull(e.value) && e.value.toBool();
    }
    return false;
}

} // namespace vcl
