// The first-version mapping screen's payable titles: an NF-e's bill, a CT-e's
// invoice or its carrier's instalment plan, the user's own titles of a CT-e and
// the supplier of a title.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "forms/base/C_DetailGrid5.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDate>
#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;
using U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML;

namespace {

double NumeroXML(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return v;
}

// "dd/mm/yyyy" as a date; the conversion error for any other text ("//").
TDateTime DataTitulo(const QString& texto) {
    // fromString rejects impossible days as well as wrong layouts, so "31/02/2024" throws just as
    // "//" does.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    // The time is fixed at midnight UTC, so the result is a whole day and no daylight-saving shift
    // can move a due date.
    return QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC));
}

// Cents, halves away from zero, robust to the binary neighbour of an exact half.
double CentavosLonge(double v) {
    // 1.005 * 100 is stored slightly below 100.5 and a plain round would give 1.00; the 1e-7 nudge
    // lifts it over the half, giving 101 and then 1.01. The nudge follows the sign, so -1.005
    // gives -1.01.
    const double x = v * 100.0;
    return std::round(x + (x >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

// One row per instalment of the carrier's plan, with the flag and the highest instalment number
// repeated on each. The flag is 1 only if the category has freight, the carrier has a rule set and
// the configuration uses freight closing. The LEFT JOINs keep a row for a supplier that is no
// carrier, with flag 0 and null plan columns. The ORDER BY matters to TitulosPlano, which needs
// the last instalment to come last.
const char* const kSqlVerificaTransportadora = R"(SELECT CASE WHEN COALESCE(c.frete, 0) = 1 AND COALESCE(t.id_transp_parametros_regras, 0) > 0
                   AND COALESCE(cs.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END gera_titulo_frete_auto,
       p.numero, p.percentual, p.dias_vencimento, t.razao_social,
       COALESCE(t.criterio_aprovacao_parcelas, 'T') criterio_aprovacao_parcelas,
       max(p.numero) over() ultima_parcela
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA c
 CROSS JOIN KALDO_MAT.FORNECEDOR f
  LEFT JOIN KALDO_VEN.TRANSPORTADORA t ON t.id_entidade = f.id_entidade
  LEFT JOIN KALDO_VEN.TRANSP_PARAMETROS_PARCELAS p ON p.id_transp_parametros_regras = t.id_transp_parametros_regras
 CROSS JOIN KALDO.CONFIG_KALDO cs
 WHERE f.codigo_fornecedor = :codigo_fornecedor
   AND c.sequencial_categoria_entrada = :sequencial_categoria_entrada
 ORDER BY p.numero)";

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::LigaTitulos() {
    Q_VerificaTransportadora = Make<TQuery>(this, QStringLiteral("Q_VerificaTransportadora"));
    Q_VerificaTransportadora->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_VerificaTransportadora->SQL().SetText(QString::fromUtf8(kSqlVerificaTransportadora));
    // Every assignment of a related document's number re-checks the title's supplier.
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange);
    // The handler ignores its field argument and looks only at the current title, which is why one
    // handler can serve both datasets.
    RxMemoryDocRelacionados->FieldByName(QStringLiteral("Nota"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange);
    sbInserirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick);
    sbExcluirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::sbExcluirTituloClick);
    Adiciona1->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::Adiciona1Click);
    Exclui1->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos::Exclui1Click);
    // Turns the supplier column into an edit with a button; whichever button is pressed opens the
    // same supplier search.
    auto* p = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor"))->SetPropertiesClass<TcxButtonEditProperties>();
    p->OnButtonClick = [this](TObject*, int) { cxGrid2FornecedorButtonClick(); };
}

// Checks the title's supplier code against the register and copies its name into RazaoSocial. It
// runs on each assignment to Fornecedor, so code that wants another name there must set
// RazaoSocial after Fornecedor, as the title builders here do. A blank code is let through
// unchecked.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange(TField*) {
    TField* fornecedor = RxMTitulos->FieldByName(QStringLiteral("Fornecedor"));
    if (fornecedor->IsNull() || fornecedor->AsString().trimmed().isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT RAZAO_SOCIAL   FROM KALDO_MAT.FORNECEDOR  WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(fornecedor->AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        vcl::MessageBox(QStringLiteral("Fornecedor não existe!"), QStringLiteral("Títulos"), MB_ICONINFORMATION);
        // Abort raises the silent exception, so the assignment that triggered the check stops
        // along with whatever was building the title.
        Abort();
    }
    // A change of a related document's number can arrive while the title is only being browsed,
    // and a field can't be written in that state. A title already being inserted or edited keeps
    // its state.
    if (RxMTitulos->State() == dsBrowse) RxMTitulos->Edit();
    RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

// One title per "fat" of the CT-e's bill (the "dup" after them are the
// instalments of that invoice, not further invoices).
void TF_Nota_Entrada_DE_PARA_Produtos::TitulosFatura(const QString& razaoSocial, int primeiro) {
    // A bill without this element yields a null node, so the loop below adds no title.
    const QDomElement cobr = ElementoXML(InfCteXML(XMLDocument1->DocumentElement()), QStringLiteral("infCTeNorm/cobr"));
    int sequencial = primeiro;
    // Stepping by the same tag name is what leaves out the "dup" siblings.
    for (QDomElement fat = FilhoXML(cobr, QStringLiteral("fat")); !fat.isNull(); fat = fat.nextSiblingElement(fat.tagName())) {
        RxMTitulos->Append();
        RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(NumeroXML(TextoXML(fat, QStringLiteral("vOrig"))));
        // All titles of the invoice share the document's number, cut to its first 7 characters,
        // and fall due on the issue date; Sequencial tells them apart.
        RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(NumeroNota.left(7));
        RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(DataTitulo(DataEmissao));
        // Format 'f' with no decimals writes the code in full; the default format would turn
        // 1234567 into "1.23457e+06".
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(QString::number(codigo_fornecedor, 'f', 0));
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(razaoSocial);
        RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(sequencial++);
        RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(0);
        RxMTitulos->Post();
    }
}

// The carrier's instalment plan over the total; with `criterio` the last
// instalment takes the remainder and the first of several is approved.
void TF_Nota_Entrada_DE_PARA_Produtos::TitulosPlano(bool criterio, int primeiro) {
    // Expects the query to be already open for the current supplier and category; both callers
    // open it just before.
    TQuery* q = Q_VerificaTransportadora;
    const double total = NumeroXML(ValorTotal);
    double soma = 0;
    int contador = primeiro;
    for (q->First(); !q->Eof(); q->Next()) {
        const int numero = q->FieldByName(QStringLiteral("numero"))->AsInteger();
        const int ultima = q->FieldByName(QStringLiteral("ultima_parcela"))->AsInteger();
        double valor;
        // With a total of 100.00 and three instalments of 33.33 %, the first two are 33.33 each.
        // With `criterio` the third is 100.00 - 66.66 = 33.34, so the titles add up to the total;
        // without it the third is also 33.33 and they add up to 99.99.
        if (!criterio || ultima != numero) {
            valor = CentavosLonge(q->FieldByName(QStringLiteral("percentual"))->AsFloat() * total / 100.0);
            soma += valor;
        } else {
            valor = total - soma;
        }
        // Instalments of zero or less produce no title and use up no sequence number, since the
        // counter advances only after a post.
        if (valor <= 0) continue;
        RxMTitulos->Append();
        RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(valor);
        RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(NumeroNota.left(7));
        // A TDateTime counts days, so the term is simply added: issued on 31/03 with 30 days, the
        // title falls due on 30/04.
        RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))
            ->SetAsDateTime(DataTitulo(DataEmissao) + q->FieldByName(QStringLiteral("dias_vencimento"))->AsInteger());
        RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(QString::number(codigo_fornecedor, 'f', 0));
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(q->FieldByName(QStringLiteral("razao_social"))->AsString());
        RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(contador);
        // A plan with a single instalment is left unapproved even with `criterio`, because the
        // highest number must exceed 1.
        RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(criterio && numero == 1 && ultima > 1 ? 1 : 0);
        RxMTitulos->Post();
        ++contador;
    }
}

// Fills the titles when the screen is shown, numbering from 1. It appends without emptying the
// table first, unlike geraTitulosAutomaticos. An NF-e takes its titles from its own instalments
// and never runs the carrier query.
void TF_Nota_Entrada_DE_PARA_Produtos::CarregaTitulosIniciais() {
    if (NFe()) {
        const QDomElement cobr = FilhoXML(InfNFeXML(XMLDocument1->DocumentElement()), QStringLiteral("cobr"));
        int sequencial = 1;
        // The step takes any next sibling, not just "dup"; this relies on the NF-e layout, where
        // the invoice element comes before the instalments.
        for (QDomElement dup = FilhoXML(cobr, QStringLiteral("dup")); !dup.isNull(); dup = dup.nextSiblingElement()) {
            RxMTitulos->Append();
            RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(NumeroXML(TextoXML(dup, QStringLiteral("vDup"))));
            RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(TextoXML(dup, QStringLiteral("nDup")).left(7));
            // The due date must come out of DataXMLTexto as dd/mm/yyyy, otherwise DataTitulo
            // throws and loading stops at this instalment.
            RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))
                ->SetAsDateTime(DataTitulo(DataXMLTexto(TextoXML(dup, QStringLiteral("dVenc")))));
            RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(QString::number(codigo_fornecedor, 'f', 0));
            RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(NomeEmitente);
            RxMTitulos->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(sequencial++);
            RxMTitulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(0);
            RxMTitulos->Post();
        }
        return;
    }
    // Closed first so that the query runs again with the new parameters.
    Q_VerificaTransportadora->Close();
    Q_VerificaTransportadora->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigo_fornecedor);
    Q_VerificaTransportadora->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetValue(SeqCategoriaEntrada());
    Q_VerificaTransportadora->Open();
    // The buttons start enabled and are locked further down only when the carrier's plan dictates
    // the titles.
    sbInserirTitulo->SetEnabled(true);
    sbExcluirTitulo->SetEnabled(true);
    if (Q_VerificaTransportadora->FieldByName(QStringLiteral("gera_titulo_frete_auto"))->AsInteger() != 1) {
        TitulosFatura(NomeEmitente, 1);
        return;
    }
    sbInserirTitulo->SetEnabled(false);
    sbExcluirTitulo->SetEnabled(false);
    // The query replaces a null criterion with 'T', so a carrier without one gets plain
    // percentages and no approved title.
    const bool criterio = Q_VerificaTransportadora->FieldByName(QStringLiteral("criterio_aprovacao_parcelas"))->AsString() ==
                          QLatin1String("S");
    TitulosPlano(criterio, 1);
    // The entity's name, as on the other titles built on show.
    for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next()) {
        RxMTitulos->Edit();
        // TitulosPlano wrote the name from the carrier's register; this replaces it with the
        // issuer's name from the document.
        RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(NomeEmitente);
        RxMTitulos->Post();
    }
}

// Rebuilds a CT-e's titles for the category now typed on the screen. Existing titles are
// discarded, including those the user added, and numbering starts at 0.
void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos() {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    // 1
    Q_VerificaTransportadora->Close();
    Q_VerificaTransportadora->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigo_fornecedor);
    Q_VerificaTransportadora->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsString(edt_CategoriaEntrada->Text().trimmed());
    Q_VerificaTransportadora->Open();
    // 2
    auto grade = [&](bool livre) {
        // Buttons and grid options are switched together, so the user can't get round a locked
        // plan by typing in the grid.
        sbInserirTitulo->SetEnabled(livre);
        sbExcluirTitulo->SetEnabled(livre);
        cxGrid2DBTableView1->OptionsData()->SetInserting(livre);
        cxGrid2DBTableView1->OptionsData()->SetEditing(livre);
        cxGrid2DBTableView1->OptionsData()->SetDeleting(livre);
    };
    grade(true);
    RxMTitulos->EmptyTable();
    // 3
    if (Q_VerificaTransportadora->FieldByName(QStringLiteral("gera_titulo_frete_auto"))->AsInteger() != 1) {
        // The name comes from the carrier's record here, and is null when the supplier has none.
        TitulosFatura(Q_VerificaTransportadora->FieldByName(QStringLiteral("razao_social"))->AsString(), 0);
        return;
    }
    // 4
    grade(false);
    // The criterion is fixed at true on this path, whatever the carrier's record says: the last
    // instalment takes the remainder and the first of several is approved. The grid lock doesn't
    // hinder the appends, which go straight to the dataset.
    TitulosPlano(true, 0);
}

// Adds a CT-e title of zero value due on the issue date, for the user to complete in the grid.
void TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick(TObject*) {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    RxMTitulos->Append();
    RxMTitulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
    RxMTitulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(QStringLiteral("0"));
    RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(DataTitulo(DataEmissao));
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(QString::number(codigo_fornecedor, 'f', 0));
    // Set after Fornecedor, whose change handler has just filled in the register's name.
    RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(L_Remetente->Caption());
    RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbExcluirTituloClick(TObject*) {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    // Deleting from an empty dataset raises an error, hence the test.
    if (!RxMTitulos->IsEmpty()) RxMTitulos->Delete();
}

// The menu item goes through the button, so both run the same handler and its document type test.
void TF_Nota_Entrada_DE_PARA_Produtos::Adiciona1Click(TObject*) { sbInserirTitulo->Click(); }

void TF_Nota_Entrada_DE_PARA_Produtos::Exclui1Click(TObject*) { sbExcluirTitulo->Click(); }

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid2FornecedorButtonClick() {
    const QString v = pesquisaPara(6);
    // An empty result from the search leaves the title untouched.
    if (v.isEmpty()) return;
    if (RxMTitulos->State() == dsBrowse) RxMTitulos->Edit();
    // This assignment fires the change handler, which checks the code and fills in the name. The
    // title stays in edit and is not posted here.
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsString(v);
}

} // namespace kaldo
