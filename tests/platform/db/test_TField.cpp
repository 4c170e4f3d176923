// Field texts: display and edit formats, masks, events and conversions.
#include "platform/db/db.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace kaldo::test {
namespace {

// Tests how fields turn values into text and back: display and edit formats, masks, replaced
// conversions, rounding and currency. The struct builds a one-record memory table with a field of
// each type under test, so every test starts from the same values and changes its own copy. Values
// are passed to AppendRecord in the order of the field definitions, so the two lists must change
// together. F looks a field up by name and casts it, giving null if the field has another class.
// Tests that write values call Edit first.
struct Row {
    Row() {
        t.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        t.FieldDefs().Add(QStringLiteral("QTD"), ftInteger);
        t.FieldDefs().Add(QStringLiteral("DATA"), ftDateTime);
        t.FieldDefs().Add(QStringLiteral("DIA"), ftDate);
        t.FieldDefs().Add(QStringLiteral("CNPJ"), ftString, 14);
        t.FieldDefs().Add(QStringLiteral("ATIVO"), ftBoolean);
        t.CreateDataSet();
        t.AppendRecord({1234567.891, 1500, EncodeDate(2024, 3, 9) + EncodeTime(8, 5, 0, 0), EncodeDate(2024, 3, 9),
                        QStringLiteral("12345678000195"), true});
    }
    template <class T>
    T* F(const char* n) { return dynamic_cast<T*>(t.FieldByName(QString::fromLatin1(n))); }
    TMemTable t;
};

TEST(FieldText, DisplayAndEditTextFollowTheFormats) {
    Row r;
    auto* valor = r.F<TFloatField>("VALOR");
    // AsString uses the decimal comma but no grouping, and the formats set below do not concern
    // it.
    EXPECT_EQ(valor->AsString(), QStringLiteral("1234567,891"));
    EXPECT_EQ(valor->DisplayText(), QStringLiteral("1234567,891"));
    // In the format the comma groups and the dot marks decimals; the text comes out with Brazilian
    // separators. Two decimals turn 1234567.891 into 1.234.567,89.
    valor->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(valor->DisplayText(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(valor->Text(), QStringLiteral("1.234.567,89"));   // no edit format: the display one
    // The edit format has no comma, so the edit text has no grouping and keeps three decimals.
    valor->SetEditFormat(QStringLiteral("0.000"));
    EXPECT_EQ(valor->Text(), QStringLiteral("1234567,891"));
    EXPECT_EQ(valor->Alignment(), taRightJustify);
    auto* qtd = r.F<TIntegerField>("QTD");
    EXPECT_EQ(qtd->DisplayText(), QStringLiteral("1500"));
    // A leading comma is enough to ask for grouping: 1500 becomes 1.500.
    qtd->SetDisplayFormat(QStringLiteral(",0"));
    EXPECT_EQ(qtd->DisplayText(), QStringLiteral("1.500"));
    auto* data = r.F<TDateTimeField>("DATA");
    EXPECT_EQ(data->AsString(), QStringLiteral("09/03/2024 08:05:00"));
    data->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(data->DisplayText(), QStringLiteral("09/03/2024"));
    // Unlike the float field, the date field does not fall back on the display format for editing,
    // so the time is not lost when the text is written back.
    EXPECT_EQ(data->Text(), QStringLiteral("09/03/2024 08:05:00"));
    EXPECT_EQ(r.F<TDateField>("DIA")->AsString(), QStringLiteral("09/03/2024"));
    auto* cnpj = r.F<TStringField>("CNPJ");
    // The 0 between the semicolons says that the mask's punctuation is not part of the value. The
    // display text shows it, while the edit text stays the 14 stored digits.
    cnpj->SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    EXPECT_EQ(cnpj->DisplayText(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(cnpj->Text(), QStringLiteral("12345678000195"));
    auto* ativo = r.F<TBooleanField>("ATIVO");
    // The text for true comes first, the one for false after the semicolon.
    ativo->SetDisplayValues(QStringLiteral("Sim;Não"));
    EXPECT_EQ(ativo->DisplayText(), QStringLiteral("Sim"));
}

TEST(FieldText, TypedTextIsConvertedWithBrazilianSeparators) {
    Row r;
    r.t.Edit();
    // The dot is a thousands separator in typed text: "1.234,56" gives 1234.56, and "1.500" in the
    // integer field gives 1500, not 1.5.
    struct Case {
        const char* field;
        const char* text;
        double expected;
    } cases[] = {
        {"VALOR", "1,5", 1.5},
        {"VALOR", "1.234,56", 1234.56},
        {"VALOR", "-0,25", -0.25},
        {"QTD", "1.500", 1500},
        {"QTD", "42", 42},
    };
    for (const Case& c : cases) {
        TField* f = r.t.FieldByName(QString::fromLatin1(c.field));
        f->SetText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(f->AsFloat(), c.expected) << c.text;
    }
    // Text that is no number raises an error and is not taken as zero.
    EXPECT_THROW(r.t.FieldByName(QStringLiteral("VALOR"))->SetText(QStringLiteral("abc")), EConvertError);
    r.t.FieldByName(QStringLiteral("DATA"))->SetText(QStringLiteral("31/12/2023 23:59:58"));
    EXPECT_EQ(r.t.FieldByName(QStringLiteral("DATA"))->AsDateTime(), EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 58, 0));
    // Empty text clears the field. A null date reads as 0, so IsNull is needed to tell it from a
    // real zero.
    r.t.FieldByName(QStringLiteral("DATA"))->SetText(QString());
    EXPECT_TRUE(r.t.FieldByName(QStringLiteral("DATA"))->IsNull());
    EXPECT_DOUBLE_EQ(r.t.FieldByName(QStringLiteral("DATA"))->AsDateTime(), 0);
}

TEST(FieldText, OnGetTextAndOnSetTextReplaceTheConversions) {
    Row r;
    TField* qtd = r.t.FieldByName(QStringLiteral("QTD"));
    // One handler serves both texts and chooses by the flag: the unit is added for display and
    // left out of the edit text.
    qtd->OnGetText = [](TField* f, QString& text, bool display) {
        text = display ? QStringLiteral("%1 cx").arg(f->AsInteger()) : f->AsString();
    };
    // The handler replaces the whole conversion: typed 3 is stored as 30. It writes through
    // SetAsInteger, since SetText would lead back to the handler.
    qtd->OnSetText = [](TField* f, const QString& text) { f->SetAsInteger(text.toInt() * 10); };
    EXPECT_EQ(qtd->DisplayText(), QStringLiteral("1500 cx"));
    EXPECT_EQ(qtd->Text(), QStringLiteral("1500"));
    r.t.Edit();
    qtd->SetText(QStringLiteral("3"));
    EXPECT_EQ(qtd->AsInteger(), 30);
}

TEST(FieldText, ValuesConvertBetweenTypes) {
    Row r;
    r.t.Edit();
    TField* valor = r.t.FieldByName(QStringLiteral("VALOR"));
    valor->SetValue(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(valor->AsFloat(), 2.5);
    EXPECT_EQ(valor->AsInteger(), 2);   // halves to even
    valor->SetAsInteger(7);
    // The field's type decides what is stored, so an integer written to a float field is kept as a
    // double.
    EXPECT_EQ(valor->Value().typeId(), QMetaType::Double);
    TField* qtd = r.t.FieldByName(QStringLiteral("QTD"));
    qtd->SetAsFloat(2.5);
    // Writing rounds in the same way as reading: 2.5 goes to the even 2.
    EXPECT_EQ(qtd->AsInteger(), 2);
    EXPECT_EQ(qtd->Value().typeId(), QMetaType::Int);
    TField* data = r.t.FieldByName(QStringLiteral("DIA"));
    // 0.75 of a day is 18:00, which the date field drops.
    data->SetAsDateTime(EncodeDate(2024, 1, 2) + 0.75);
    EXPECT_EQ(data->AsDateTime(), EncodeDate(2024, 1, 2));   // a date field keeps the day
    EXPECT_EQ(data->Value().typeId(), QMetaType::QDateTime);
}

TEST(FieldValues, AsCurrencyIsDelphisCurrency) {
    Row r;
    r.t.Edit();
    TField* valor = r.t.FieldByName(QStringLiteral("VALOR"));
    // 1999 cents are 19.99.
    valor->SetAsCurrency(Currency::FromCents(1999));
    EXPECT_EQ(valor->AsCurrency(), Currency::FromCents(1999));
    EXPECT_DOUBLE_EQ(valor->AsFloat(), 19.99);
    valor->SetAsFloat(0.1);
    Currency sum;
    // Ten additions of 0.1 in doubles give slightly less than 1. Each value is turned into
    // Currency before it is added, so the sum is exactly 1.
    for (int i = 0; i < 10; ++i) sum += valor->AsCurrency();
    EXPECT_EQ(sum, Currency(1));
    valor->Clear();
    // A null field reads as zero currency.
    EXPECT_EQ(valor->AsCurrency(), Currency());
    // An integer field takes currency as well, and a whole amount comes back unchanged.
    r.t.FieldByName(QStringLiteral("QTD"))->SetAsCurrency(Currency(7));
    EXPECT_EQ(r.t.FieldByName(QStringLiteral("QTD"))->AsCurrency(), Currency(7));
}

} // namespace
} // namespace kaldo::test
