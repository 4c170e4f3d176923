// Small helpers the NF-e text units share.
#pragma once

#include "platform/db/db.h"

namespace kaldo::nfe {

// Closes a query whatever way the block ends.
class Fecha {
public:
    explicit Fecha(vcl::TQuery* q) : q_(q) {}
    ~Fecha() {
        try {
            q_->Close();
        } catch (...) {
        }
    }
    Fecha(const Fecha&) = delete;
    Fecha& operator=(const Fecha&) = delete;

private:
    vcl::TQuery* q_;
};

} // namespace kaldo::nfe
