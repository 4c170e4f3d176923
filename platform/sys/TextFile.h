// TextFile: Delphi's text-file variable (AssignFile, Rewrite, Append,
// Write, Writeln, CloseFile) over a file in Windows-1252, lines ended by
// CR LF as the text-mode printer layouts wrote them. Any I/O failure raises
// EInOutError; writing to a file that is not open is one too.
#pragma once

#include <QString>

#include <memory>

class QFile;

namespace vcl {

class TextFile {
public:
    TextFile();
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void AssignFile(const QString& fileName);
    const QString& FileName() const { return name_; }
    void Rewrite();   // creates or empties the file
    void Append();    // opens it at its end
    void Write(const QString& text);
    void Writeln(const QString& text = QString());
    void CloseFile();
    bool IsOpen() const;

private:
    QString name_;
    std::unique_ptr<QFile> file_;
};

} // namespace vcl
