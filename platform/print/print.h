// Umbrella header of the printing layer: the dot-matrix component, band reports, their outputs, the
// preview and the PDF merge.
#pragma once
#include "platform/print/DisplayList.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/Report.h"
#include "platform/print/ReportFonts.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportPipeline.h"
#include "platform/print/ReportPreview.h"
#include "platform/print/ReportText.h"
