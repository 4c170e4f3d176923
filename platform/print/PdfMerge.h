// Joining PDF files into one, in list order (libqpdf).
#pragma once

#include "platform/sys/SysUtils.h"

#include <QStringList>

namespace vcl {

VCL_EXCEPTION_CLASS(EPdfMergeError, Exception)

// Writes every page of `inputs`, file after file, into `output` (replaced
// when it exists; it may be one of the inputs). An empty list, a missing or
// unreadable input or an unwritable output raise EPdfMergeError and leave
// an existing output as it was.
void MergePdfFiles(const QStringList& inputs, const QString& output);

} // namespace vcl
