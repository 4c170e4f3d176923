// An outside library loaded for one use (LoadLibrary, GetProcAddress,
// FreeLibrary): only ever by absolute path, never through a search path.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>

namespace vcl {

VCL_EXCEPTION_CLASS(EOSError, Exception)

// The folder of the host's executable, where outside libraries and the host's
// own files are looked for; tests point it elsewhere (empty: the real one).
QString HostFolder();
void SetHostFolder(const QString& folder);

class TDynLibrary {
public:
    // Loads the file at `absolutePath`; EOSError with the system's error text
    // when it cannot, EOSError for a path that is not absolute.
    explicit TDynLibrary(const QString& absolutePath);
    ~TDynLibrary();   // released
    TDynLibrary(const TDynLibrary&) = delete;
    TDynLibrary& operator=(const TDynLibrary&) = delete;

    // The entry point's address; EOSError with the system's text when missing.
    void* Symbol(const char* name) const;
    template <class F>
    F Function(const char* name) const {
        return reinterpret_cast<F>(Symbol(name));
    }

private:
    void* handle_ = nullptr;
};

} // namespace vcl
