// TF_eDocObservacao: the free remark of the selected documents (outgoing or
// incoming notes, CT-e), edited in the centre's Q_Observacoes and written to
// every selected document of the kind.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDBMemo;
class TLabel;
class TQuery;
}

namespace kaldo {

class TF_eDocObservacao : public TF_DetailGrid5 {
    VCL_CLASS(TF_eDocObservacao, TF_DetailGrid5)
public:
    explicit TF_eDocObservacao(vcl::TComponent* owner);
    ~TF_eDocObservacao() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void gravaObservacoes();
    void gravarObservacaoSaida(vcl::TQuery* Q_Notas);
    void gravarObservacaoEntrada(vcl::TQuery* Q_Notas);
    void gravarObservacaoCTe(vcl::TQuery* Q_Notas);
    // The manifests' remarks (INFORMACAO_COMPLEMENTAR), all selected in one transaction.
    void gravarObservacaoMDFe(vcl::TQuery* Q_MDFe);

private:
    void gravar(vcl::TQuery* documentos, const QString& tabela, const QString& coluna, const QString& chave,
                const QString& aviso, bool ultimoAntes);
};

extern TF_eDocObservacao* F_eDocObservacao;

} // namespace kaldo
