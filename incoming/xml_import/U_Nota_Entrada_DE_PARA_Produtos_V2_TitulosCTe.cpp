// The version-2 screen's payable titles of a CT-e: rebuilt at each confirmed
// category from the CT-e's invoice or from its carrier's instalment rules,
// and added, removed and given a supplier by hand.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// "dd/mm/yyyy" as a date; an issue date that is none stops the run.
TDateTime DataEmissaoTitulo(const QString& texto) {
    // The pattern is strict: 05/03/2024 is read, while 2024-03-05 gives an invalid date and raises
    // the error.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC));
}

// An XML amount through the workstation's comma; a text that is no number fails.
double ValorTitulo(const QString& texto) { return StrToFloat(QString(texto).replace(QLatin1Char('.'), QLatin1Char(','))); }

// Cents, halves away from zero, robust to the binary neighbour of an exact half.
double CentavosAcima(double v) {
    // The small nudge goes in the direction of the sign, so both signs round away from zero. 1.005
    // times 100 is stored as slightly less than 100.5 and would round down to 1.00; with the nudge
    // it reaches 101 and gives 1.01.
    const double x = v * 100.0;
    return std::round(x + (x >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

// True while a record has unposted changes, whether it is new or existing.
bool Editando(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

} // namespace

// Connects the title buttons, the grid's popup menu and the supplier column's search button to
// their handlers, and adds a footer total over Valor.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaTitulosCTe() {
    sbInserirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick);
    sbExcluirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbExcluirTituloClick);
    Adiciona1->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Adiciona1Click);
    Exclui1->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Exclui1Click);
    cxGrid2->SetPopupMenu(PopupMenu2);
    cxGrid2DBTableView1->DataController()->Summary()->FooterSummaryItems()->Add(
        cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Valor")), skSum, QStringLiteral("###,###,###,##0.00"));
    // The cast gives null when the column has no button editor, and the handler is then left out.
    auto* p = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor"))->PropertiesAs<TcxButtonEditProperties>();
    if (p) p->OnButtonClick = [this](TObject* s, int i) { cxGrid2DBTableView1FornedeorPropertiesButtonClick(s, i); };
}

// Rebuilds the title table from nothing, so titles added or changed by hand before this call are
// lost. An NFe leaves before anything is touched. Otherwise the query on carrier and category
// picks the source: without a rule row, or with GERA_TITULO_FRETE_AUTO other than 1, titles come
// from the XML and stay editable; with the flag they come from the instalment rules and are
// locked.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos() {
    // 1
    if (TipoDocumentoXMLV2 == QLatin1String("NFe")) return;
    // 2
    TQuery* q = Q_VerificaTransportadora;
    q->Close();
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codFornec);
    q->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(TextoParaValor(edt_CategoriaEntrada->Text(), 0));
    q->Open();
    // 3
    auto permite = [&](bool sim) {
        // Buttons and grid options change together; otherwise a locked list could still be edited
        // straight in the grid.
        sbInserirTitulo->SetEnabled(sim);
        sbExcluirTitulo->SetEnabled(sim);
        cxGrid2DBTableView1->OptionsData()->SetInserting(sim);
        cxGrid2DBTableView1->OptionsData()->SetEditing(sim);
        cxGrid2DBTableView1->OptionsData()->SetDeleting(sim);
    };
    // An earlier run may have locked the list for another category, so it is unlocked before the
    // source is known.
    permite(true);
    TRxMemoryData* t = RxMTitulos;
    // A half-typed record is dropped before the table is emptied.
    if (Editando(t)) t->Cancel();
    t->EmptyTable();
    const QString razao = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    auto titulo = [&](bool temValor, double valor, TDateTime vencimento, int sequencial, int aprovado) {
        t->Append();
        // With no amount in the XML the field stays unset, which keeps it distinct from a title of
        // zero.
        if (temValor) t->FieldByName(QStringLiteral("Valor"))->SetAsFloat(valor);
        t->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(NumeroNota);
        t->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(vencimento);
        t->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
        t->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(razao);
        t->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(sequencial);
        t->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(aprovado);
        t->Post();
    };
    // 4: the CT-e's invoice and every element after it.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO"))->AsInteger() != 1) {
        int sequencial = 0;
        const QDomElement inf = InfCteXML(XMLDocument1->DocumentElement());
        for (const QDomElement& e : ElementosDesdeXML(inf, QStringLiteral("infCTeNorm/cobr/fat"))) {
            const QString vOrig = TextoXML(e, QStringLiteral("vOrig"));
            // These titles fall due on the issue date itself, are numbered from 0 and start
            // unapproved.
            titulo(!vOrig.isEmpty(), vOrig.isEmpty() ? 0 : ValorTitulo(vOrig), DataEmissaoTitulo(DataEmissao), sequencial++, 0);
        }
        return;
    }
    // 5: the carrier's rules, the last instalment taking the remainder; its criterion is not consulted here.
    permite(false);
    const double total = ValorTitulo(ValorTotal);
    double acumulado = 0;
    int sequencial = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString numero = q->FieldByName(QStringLiteral("NUMERO"))->AsString();
        const QString ultima = q->FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsString();
        double valor;
        // The row whose number equals ULTIMA_PARCELA gets what the earlier rows left, so the
        // rounded parts still add up to the total. For 100.00 in three parts at 33.33 percent, the
        // first two take 33.33 each and the last takes 33.34. This relies on the last instalment
        // being read after the others.
        if (ultima != numero) {
            valor = CentavosAcima(q->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat() * total / 100.0);
            acumulado += valor;
        } else {
            valor = total - acumulado;
        }
        // A row with no positive amount gives no title and uses up no sequence number.
        if (!(valor > 0)) continue;
        // The due date is the issue date plus whole days: 10/03/2024 with 30 days gives
        // 09/04/2024. Only the first instalment of several is marked approved; a single one, with
        // number 1 and last 1, gets 0.
        titulo(true, valor, DataEmissaoTitulo(DataEmissao) + q->FieldByName(QStringLiteral("DIAS_VENCIMENTO"))->AsInteger(),
               sequencial++,
               q->FieldByName(QStringLiteral("NUMERO"))->AsInteger() == 1 && q->FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsInteger() > 1
                   ? 1
                   : 0);
    }
}

// Adds a starter title for the user to complete: amount zero, duplicate number 0, due on the issue
// date, with the document's supplier. It does nothing unless the document is a CTe.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick(TObject*) {
    if (TipoDocumentoXMLV2 != QLatin1String("CTe")) return;
    TRxMemoryData* t = RxMTitulos;
    t->Append();
    t->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
    t->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(QStringLiteral("0"));
    t->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(DataEmissaoTitulo(DataEmissao));
    t->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
    t->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(L_Remetente->Caption());
    t->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbExcluirTituloClick(TObject*) {
    if (TipoDocumentoXMLV2 != QLatin1String("CTe")) return;
    // The count guards Delete, which needs a current record.
    if (RxMTitulos->RecordCount() > 0) RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Adiciona1Click(TObject* Sender) { sbInserirTituloClick(Sender); }
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Exclui1Click(TObject* Sender) { sbExcluirTituloClick(Sender); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject*, int) {
    const QString escolha = abrePesquisa(6);
    if (escolha.isEmpty()) return;
    // A record already being edited or inserted keeps its pending values; otherwise the dataset
    // must enter edit state before a field can be written.
    if (!Editando(RxMTitulos)) RxMTitulos->Edit();
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(escolha);
}

} // namespace kaldo
