// The centre's invalidation button on the NF-e and NFS-e tabs.
#include "edoc/U_eDoc.h"

#include "edoc/dialogs/U_Inutilizacao_eDoc.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

void TF_eDoc::inutilizarNFeNFSe() {
    delete F_Inutilizacao_eDoc;
    F_Inutilizacao_eDoc = CreateForm<TF_Inutilizacao_eDoc>(this);
    struct Libera {
        ~Libera() {
            delete F_Inutilizacao_eDoc;
            F_Inutilizacao_eDoc = nullptr;
        }
    } libera;
    F_Inutilizacao_eDoc->setarTipoInutilizacao(abaNFSeAtiva() ? 1.0 : 0.0);
    F_Inutilizacao_eDoc->ShowModal();
}

} // namespace kaldo
