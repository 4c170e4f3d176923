#include "layouts/outgoing/U_Duplicata_Texto.h"

#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

namespace kaldo::duplicata {

using namespace vcl;

QString Nota6(TDataSet* d) { return FormatFloat(QStringLiteral("000000"), leiaute::Num(d, "nota_saida")); }
QString Valor(TDataSet* d) { return FormatFloat(QStringLiteral("###,###,##0.00"), leiaute::Num(d, "valor")); }
QString DataDe(TDataSet* d, const char* campo) { return leiaute::Data(d, campo); }

void ExecutaTexto(TF_Nota_Faturada& f, bool marca, const TBlocoDuplicata& bloco) {
    TArquivoDuplicata arquivo;
    TDataSet* d = f.Q_Impressao_Duplicata;
    for (d->First(); !d->Eof(); d->Next()) {
        Extenso90(f, leiaute::Num(d, "valor"));
        arquivo.Bloco(bloco(f, d));
        if (marca) MarcaDuplicata(d);
    }
    arquivo.Envia();
}

} // namespace kaldo::duplicata
