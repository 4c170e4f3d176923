// The boleto generation the invoice run asks for the digitable lines of a
// load list's titles. The boleto subsystem registers its form as the
// production side; until it does, the run refuses the step (and is rolled
// back). Tests register a fake.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kaldo {

class IGeracaoBoleto {
public:
    virtual ~IGeracaoBoleto() = default;
    // 1: called from invoicing.
    int Faturamento = 0;
    // The company of the notes.
    double Empresa = 0;
    // GerenciarGeracaoBoleto with the operation "visualizar": the notes are
    // those of selection lists 7 (id_nota_fiscal) and 9
    // (sequencial_nota_saida); the invoicing form's Q_Documentos_Financeiros
    // is read through F_Faturamento. An exception rolls the run back.
    virtual bool GerenciarGeracaoBoletoVisualizar(bool Enviar, bool SomenteLinhaDigitavel) = 0;
};

using TFabricaGeracaoBoleto = std::function<std::unique_ptr<IGeracaoBoleto>()>;

// The registered factory (empty until one is registered).
inline TFabricaGeracaoBoleto& FabricaGeracaoBoleto() {
    static TFabricaGeracaoBoleto fabrica;
    return fabrica;
}

} // namespace kaldo
