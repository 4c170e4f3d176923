/*
 * Turns field values into printed text: Text fetches the value from the concrete pipeline, and
 * FormatReportValue picks the number or date formatter by the variant's type.
 */
#include "platform/print/ReportPipeline.h"

#include "platform/sys/Formats.h"

#include <QDateTime>

namespace vcl {

QString FormatReportValue(const Variant& value, const QString& mask) {
    if (VarIsNull(value)) return QString();
    if (mask.isEmpty()) return VarToStr(value);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FormatFloat(mask, value.toDouble());
    case QMetaType::QDateTime:
        return FormatDateTime(mask, QDateTimeToDateTime(value.toDateTime()));
    case QMetaType::QDate:
        return FormatDateTime(mask, QDateToDateTime(value.toDate()));
    // Strings, booleans and other types ignore the mask and print as their plain text.
    default:
        return VarToStr(value);
    }
}

QString TReportPipeline::Text(const QString& field, const QString& mask) const {
    return FormatReportValue(Value(field), mask);
}

} // namespace vcl
