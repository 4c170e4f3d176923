/*
 * Runs the XML source dialog as a guarded host call: Abre does the work as a plain callback and
 * reports only through the bool behind its void pointer, which stays false if anything throws and
 * becomes the result code.
 */
#include "library/KitDadosXML.h"

#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "library/TabelaExportacoes.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Forms.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

void Abre(void* feito) {
    double empresa = 1;
    // Text that does not parse as a number means company 1, whatever the failed call left in the
    // variable.
    if (!TryStrToFloat(DataModule_Library->Database1->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    std::unique_ptr<TF_Dados_XML_Novo, TFormFree> dialogo(CreateForm<TF_Dados_XML_Novo>(Application));
    F_Dados_XML_Novo = dialogo.get();
    struct Solta {
        // Destroyed before dialogo, so the global is cleared while the form still exists.
        ~Solta() { F_Dados_XML_Novo = nullptr; }
    } solta;
    dialogo->ImportaXML(nullptr, empresa);
    *static_cast<bool*>(feito) = true;
}

} // namespace

int KitTelaDadosXML() {
    bool feito = false;
    ExecutaChamadaDoHospedeiro("kaldo_kit_tela", &Abre, &feito);
    return feito ? 0 : 1;
}

} // namespace kaldo
