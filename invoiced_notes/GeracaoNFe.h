// The NF-e text generation as the invoiced-notes screen calls it: one
// factory makes the generator (the NF-e text form), which the screen shows
// without waiting, runs once and frees. Tests install a factory of their own.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace vcl {
class TComponent;
}

namespace kaldo {

// The keys handed to the generation: at most 200 notes per run.
using TNronf = std::array<int, 200>;

class TGeradorNFe {
public:
    virtual ~TGeradorNFe() = default;
    virtual void Show() = 0;
    // notas[0..quantidade-1]; tipo "F" outgoing notes; numeroInicial the first
    // form number or -1; funcao the emitter function.
    virtual void gerarNFe(const TNronf& notas, int quantidade, const QString& tipo, double numeroInicial,
                          int funcao) = 0;
};

using TFabricaGeradorNFe = std::function<std::unique_ptr<TGeradorNFe>(vcl::TComponent* owner)>;

// The generator for one run, owned by `owner` as the form would be.
std::unique_ptr<TGeradorNFe> CriaGeradorNFe(vcl::TComponent* owner);
// Replaces the factory (an empty one restores the library's own); returns the previous one.
TFabricaGeradorNFe DefineFabricaGeradorNFe(TFabricaGeradorNFe fabrica);

} // namespace kaldo
