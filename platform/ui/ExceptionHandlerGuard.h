// Installs an application error handler for a scope and puts back the one in
// force before on every way out (return, refusal, exception).
#pragma once

#include "platform/ui/Forms.h"

#include <utility>

namespace vcl {

class TExceptionHandlerGuard {
public:
    explicit TExceptionHandlerGuard(TExceptionEvent handler) : previous_(Application->OnException) {
        Application->OnException = std::move(handler);
    }
    ~TExceptionHandlerGuard() { Application->OnException = std::move(previous_); }
    TExceptionHandlerGuard(const TExceptionHandlerGuard&) = delete;
    TExceptionHandlerGuard& operator=(const TExceptionHandlerGuard&) = delete;

private:
    TExceptionEvent previous_;
};

} // namespace vcl
