/*
 * Writes text to a file as Windows-1252 bytes through a QFile that is kept only while the file is
 * open, so a non-null file_ is the whole open state.
 */
#include "platform/sys/TextFile.h"

#include "platform/sys/Codec1252.h"
#include "platform/sys/SysUtils.h"

#include <QFile>

namespace vcl {

namespace {
[[noreturn]] void Falha(const QString& name, const QString& why) {
    throw EInOutError(QStringLiteral("I/O error: %1 (%2)").arg(why, name));
}
} // namespace

// Defined here, where QFile is a complete type, because unique_ptr needs that to delete it.
TextFile::TextFile() = default;
TextFile::~TextFile() = default;

void TextFile::AssignFile(const QString& fileName) {
    CloseFile();
    name_ = fileName;
}

void TextFile::Rewrite() {
    CloseFile();
    file_ = std::make_unique<QFile>(name_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The reason is copied before reset destroys the QFile; the reset leaves the object closed
        // after a failed open.
        const QString why = file_->errorString();
        file_.reset();
        Falha(name_, why);
    }
}

void TextFile::Append() {
    CloseFile();
    file_ = std::make_unique<QFile>(name_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QString why = file_->errorString();
        file_.reset();
        Falha(name_, why);
    }
}

void TextFile::Write(const QString& text) {
    if (!file_) Falha(name_, QStringLiteral("File not open"));
    const QByteArray bytes = ToWindows1252(text);
    // Sizes are compared in bytes after conversion, and a short write counts as a failure.
    if (file_->write(bytes) != bytes.size()) Falha(name_, file_->errorString());
}

void TextFile::Writeln(const QString& text) { Write(text + QStringLiteral("\r\n")); }

void TextFile::CloseFile() {
    if (!file_) return;
    file_->close();
    file_.reset();
}

bool TextFile::IsOpen() const { return file_ != nullptr; }

} // namespace vcl
