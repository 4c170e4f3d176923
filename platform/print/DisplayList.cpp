/*
 * Answers searches over the prepared pages with linear scans in drawing order. The page methods do
 * the matching and the document methods run them page after page, so both follow one rule: texts
 * match exactly, names without regard to case. Returned item pointers point into Items and hold
 * only while that vector is left unchanged.
 */
#include "platform/print/DisplayList.h"

namespace vcl {

QStringList TDisplayPage::Texts() const {
    QStringList out;
    for (const TDisplayItem& it : Items)
        if (it.Kind == TDisplayKind::Text) out << it.Text;
    return out;
}

// Looks at the text before wrapping, so a phrase broken over several Lines is still found.
bool TDisplayPage::HasText(const QString& text) const {
    for (const TDisplayItem& it : Items)
        if (it.Kind == TDisplayKind::Text && it.Text == text) return true;
    return false;
}

const TDisplayItem* TDisplayPage::Find(const QString& name) const {
    for (const TDisplayItem& it : Items)
        if (it.Name.compare(name, Qt::CaseInsensitive) == 0) return &it;
    return nullptr;
}

std::vector<const TDisplayItem*> TDisplayPage::FindAll(const QString& name) const {
    std::vector<const TDisplayItem*> out;
    for (const TDisplayItem& it : Items)
        if (it.Name.compare(name, Qt::CaseInsensitive) == 0) out.push_back(&it);
    return out;
}

std::vector<int> TReportDocument::PagesWithText(const QString& text) const {
    std::vector<int> out;
    for (const TDisplayPage& p : Pages)
        if (p.HasText(text)) out.push_back(p.Number);
    return out;
}

std::vector<const TDisplayItem*> TReportDocument::FindAll(const QString& name) const {
    std::vector<const TDisplayItem*> out;
    for (const TDisplayPage& p : Pages)
        for (const TDisplayItem* it : p.FindAll(name)) out.push_back(it);
    return out;
}

} // namespace vcl
