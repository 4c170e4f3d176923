// Ours: a caller of TF_PesquisaGlobal5::Open whose search SQL names
// parameters (":NAME") binds their values here; Open runs the hook after it
// built its statement, before it opens it. Set around one Open with
// TBindsPesquisa5, which clears it again.
#pragma once

#include <functional>

namespace vcl {
class TQuery;
}

namespace kaldo {

std::function<void(vcl::TQuery&)>& BindsPesquisa5();

struct TBindsPesquisa5 {
    explicit TBindsPesquisa5(std::function<void(vcl::TQuery&)> f) { BindsPesquisa5() = std::move(f); }
    ~TBindsPesquisa5() { BindsPesquisa5() = nullptr; }
    TBindsPesquisa5(const TBindsPesquisa5&) = delete;
    TBindsPesquisa5& operator=(const TBindsPesquisa5&) = delete;
};

} // namespace kaldo
