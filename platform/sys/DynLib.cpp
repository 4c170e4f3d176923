#include "platform/sys/DynLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <dlfcn.h>

namespace vcl {

namespace {
QString& PastaHost() {
    static QString f;
    return f;
}

QString UltimoErro(const QString& padrao) {
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e) : padrao;
}
} // namespace

QString HostFolder() {
    if (!PastaHost().isEmpty()) return PastaHost();
    return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
}

void SetHostFolder(const QString& folder) { PastaHost() = folder; }

TDynLibrary::TDynLibrary(const QString& absolutePath) {
    // dlopen searches the library path for a name without a slash; an
    // absolute path is the only form that names exactly one file.
    if (!QDir::isAbsolutePath(absolutePath))
        throw EOSError(QStringLiteral("Library path is not absolute: ") + absolutePath);
    dlerror();
    handle_ = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw EOSError(UltimoErro(absolutePath));
}

TDynLibrary::~TDynLibrary() {
    if (handle_) dlclose(handle_);
}

void* TDynLibrary::Symbol(const char* name) const {
    dlerror();
    void* p = dlsym(handle_, name);
    if (!p) throw EOSError(UltimoErro(QString::fromLatin1(name)));
    return p;
}

} // namespace vcl
