// TReclassificacao: posts a product reclassification (a load list "FAT", an
// incoming invoice "NF", a production table "OP" or "EP") to the webhooks
// API through the integration register's client.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>

namespace vcl {
class TQuery;
}

namespace kaldo {

class TReclassificacao : public vcl::TComponent {
    VCL_CLASS(TReclassificacao, vcl::TComponent)
public:
    explicit TReclassificacao(vcl::TComponent* owner = nullptr);
    ~TReclassificacao() override;

    vcl::TQuery* TReclassificacao_ = nullptr;   // header (the query TReclassificacao)
    vcl::TQuery* TItemReclassificacao = nullptr;

    // "OK" or an error text; an exception only when the register's
    // connection cannot open or the enabled test fails.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);
};

// The unit's instance variable, set by the callers while they post.
extern TReclassificacao* Reclassificacao;

} // namespace kaldo
