// qpdf 11: use std::shared_ptr throughout, without the transition warning.
#define POINTERHOLDER_TRANSITION 4
#include "platform/print/PdfMerge.h"

#include "platform/print/StandardPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace vcl {

namespace {
void Replace(QTemporaryFile& tmp, const QString& output) {
    if (QFile::exists(output) && !QFile::remove(output))
        throw EPdfMergeError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(output));
    if (!tmp.rename(output)) throw EPdfMergeError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(output));
    tmp.setAutoRemove(false);
}
} // namespace

void MergePdfFiles(const QStringList& inputs, const QString& output) {
    if (inputs.isEmpty()) throw EPdfMergeError(QStringLiteral("Nenhum arquivo PDF para juntar."));
    for (const QString& in : inputs)
        if (!QFileInfo(in).isFile())
            throw EPdfMergeError(QStringLiteral("Arquivo PDF não encontrado: %1").arg(in));

    // Written beside the output and moved over it at the end, so that an
    // input named as the output is still read whole.
    const QFileInfo outInfo(output);
    QTemporaryFile tmp(outInfo.absoluteDir().filePath(QStringLiteral(".merge-XXXXXX.pdf")));
    if (!tmp.open()) throw EPdfMergeError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(output));
    tmp.close();
    // Files of our own writer (every slip and report of a run) are joined
    // by its own join, fonts and images stored once; any other input sends
    // the whole list through qpdf.
    {
        TStandardPdfJoin join;
        bool ours = true;
        for (const QString& in : inputs) {
            QFile file(in);
            if (!file.open(QIODevice::ReadOnly) || !join.Add(file.readAll())) {
                ours = false;
                break;
            }
        }
        const QByteArray joined = ours ? join.Finish() : QByteArray();
        if (!joined.isEmpty()) {
            QFile file(tmp.fileName());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(joined) != joined.size() ||
                !file.flush())
                throw EPdfMergeError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(output));
            file.close();
            return Replace(tmp, output);
        }
    }
    try {
        std::vector<std::unique_ptr<QPDF>> sources;   // alive until the write: pages are copied lazily
        QPDF merged;
        merged.emptyPDF();
        QPDFPageDocumentHelper target(merged);
        for (const QString& in : inputs) {
            auto src = std::make_unique<QPDF>();
            src->setSuppressWarnings(true);   // damage it cannot repair still raises
            const QByteArray name = QFile::encodeName(in);
            src->processFile(name.constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*src).getAllPages()) target.addPage(page, false);
            sources.push_back(std::move(src));
        }
        // The writer keeps the name's pointer until it writes.
        const QByteArray outName = QFile::encodeName(tmp.fileName());
        QPDFWriter writer(merged, outName.constData());
        writer.write();
    } catch (const std::exception& e) {
        throw EPdfMergeError(QStringLiteral("Falha ao juntar os arquivos PDF: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    Replace(tmp, output);
}

} // namespace vcl
