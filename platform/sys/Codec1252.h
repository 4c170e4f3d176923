// Windows-1252 text for bank files and printers.
#pragma once

#include <QByteArray>
#include <QString>

namespace vcl {

// Characters with no Windows-1252 byte become '?'. The five bytes the code
// page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) pass through as the C1
// controls of the same number, as Windows does.
QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);

} // namespace vcl
