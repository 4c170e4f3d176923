/*
 * Shows a read-only grid of the due dates of one incoming invoice. The constructor wires query,
 * data source and grid together but opens nothing. Each showing runs FormShow, which binds
 * pb_Sequencial_Nota_Entrada and opens the query, so the opener must set that member before
 * showing the form.
 */
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada_SQL.h"

#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"

namespace kaldo {

using namespace vcl;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    SetClientWidth(900);
    SetClientHeight(320);
    SetPosition(poScreenCenter);
    Q_VencimentosNotaEntrada = Make<TQuery>(this, QStringLiteral("Q_VencimentosNotaEntrada"));
    Q_VencimentosNotaEntrada->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_VencimentosNotaEntrada->SQL().SetText(QString::fromUtf8(sql_vencimentos_nota::kVencimentosNotaEntrada));
    // The query's fields exist only once it is open, so the format is applied here on every open.
    // A column that is absent or not numeric is skipped. With Brazilian separators 1234.5 shows as
    // 1.234,50.
    Q_VencimentosNotaEntrada->AfterOpen = [](TDataSet* d) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_VencimentosNotaEntrada = Make<TDataSource>(this, QStringLiteral("DS_VencimentosNotaEntrada"));
    DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_VencimentosNotaEntrada);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The widths add up to 845 of the 900 client width, leaving 55 for the grid's own indicator
    // and scroll bar. Titles go through fromUtf8 because some are accented; field names are plain
    // ASCII.
    for (const Coluna& c : {Coluna{"ORIGEM", "Origem", 120}, Coluna{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                            Coluna{"DESCRICAO", "Espécie", 110}, Coluna{"NUMERO_TITULO", "Número Título", 110},
                            Coluna{"DATA_EMISSAO", "Emissão", 75}, Coluna{"DATA_VENCIMENTO", "Vencimento", 75},
                            Coluna{"VALOR", "Valor", 95}, Coluna{"VALOR_ABERTO", "Aberto", 95}, Coluna{"VALOR_LIQUIDADO", "Liquidado", 95}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    OnShow = Method(this, &TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow);
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
    // Another instance may be the one held in the global, so it is cleared only when it points
    // here.
    if (F_Titulo_Pagar_Vencimentos_Notas_Entrada == this) F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Closing first lets a form shown again fetch rows for the new key instead of keeping the
    // previous invoice's result.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsInteger(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada->Open();
}

} // namespace kaldo
