/*
 * Shows the advance titles of the mapping screen's query in a read-only, multi-select grid and
 * copies the marked ones into that screen's instalments. The form keeps no rows of its own: the
 * grid reads DS_Titulo_Adiantamento, and the button walks Q_Titulo_Adiantamento and appends to
 * RxMTitulos, all reached through F_Nota_Entrada_DE_PARA_Produtos_V3_Novo. That screen must
 * therefore exist while this one is in use. rVALOR_TOTAL, the note's total that limits the
 * amounts, starts at 0 and has to be set from outside before the button is used. A refusal ends in
 * Abort, which leaves the handler by a silent exception.
 */
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_EntryGrid2.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3* F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = nullptr;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* owner)
    : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"));
    SetCaption(QStringLiteral("Titulo Adiantamento"));
    SetPosition(poScreenCenter);
    SetClientWidth(1060);
    SetClientHeight(360);
    btnAdicionaVencimento = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btnAdicionaVencimento"),
                                             QStringLiteral("Adiciona no Vencimento"), QString(), 150);
    btnAdicionaVencimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgRowSelect);
    // The data source is linked once, here, so the mapping screen has to be created before this
    // form for the grid to show rows.
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo) DBGrid1->SetDataSource(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->DS_Titulo_Adiantamento);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", 55},        {"DATA_EMISSAO", "Data Emissão", 80},
                   {"NUMERO_TITULO", "Número Título", 95},   {"DESCRICAO_ORIGEM", "Origem", 85},
                   {"DATA_VENCIMENTO", "Vencimento", 80},    {"VALOR", "Valor Título", 85},
                   {"VALOR_ABERTO", "Valor Aberto", 85},     {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 140},
                   {"DATA_BAIXA", "Data Liquidação", 95},    {"CODIGO_FORNECEDOR", "Fornecedor", 70},
                   {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 180}};
    for (const auto& c : colunas) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        // The captions hold accented letters in UTF-8 and would come out garbled if read as
        // Latin-1, which is enough for the plain field names.
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid1->OnTitleClick = Method(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick);
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() {
    // The global is cleared only while it still points at this instance, so destroying one window
    // does not lose another that has taken its place.
    if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 == this) F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = nullptr;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(TColumn* Column) {
    OrdenaConsultaPorColuna(DBGrid1, Column);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject*) {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    TQuery* q = tela->Q_Titulo_Adiantamento;
    TBookmarkList* marcados = DBGrid1->SelectedRows();
    if (marcados->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), mtError, TMsgDlgButtons() << mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        Abort();
    }
    // The sum is checked from two titles up; a lone title is not refused for its amount but cut to
    // the note's total further down. With a total of 1000, two titles of 600 make 1200 and are
    // refused, while a single one of 1500 enters as 1000.
    if (marcados->Count() > 1) {
        double soma = 0;
        for (int i = 0; i < marcados->Count(); ++i) {
            // Reading a marked row moves the query's own cursor, which is why the later loop
            // begins with First.
            q->SetBookmark(marcados->Items(i));
            soma += q->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
        }
        QString recusa;
        if (soma == 0 && rVALOR_TOTAL == 0)
            recusa = QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
        else if (soma > rVALOR_TOTAL)
            recusa = QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
                                    "valor total da nota!");
        if (!recusa.isEmpty()) {
            MessageDlg(recusa, mtWarning, TMsgDlgButtons() << mbOK);
            if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
            Abort();
        }
    }
    LimpaClausulaIn(1);
    TDataSet* titulos = tela->RxMTitulos;
    // Tells whether the instalments already hold this title, so that marking it again adds no
    // second line. The scan leaves the cursor of RxMTitulos wherever it stopped; the Append that
    // follows does not depend on it.
    auto presente = [&](double titulo) {
        for (titulos->First(); !titulos->Eof(); titulos->Next())
            if (titulos->FieldByName(QStringLiteral("SequencialTitulo"))->AsFloat() == titulo) return true;
        return false;
    };
    for (q->First(); !q->Eof(); q->Next()) {
        if (!marcados->CurrentRowSelected()) continue;
        const double titulo = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
        if (presente(titulo)) continue;
        // A title without DATA_BAIXA ends the run. Lines already posted for titles earlier in the
        // loop stay in the instalments, and the query is reopened before leaving.
        if (q->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull()) {
            const QString numero = q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
            MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") + numero +
                           QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                       mtError, TMsgDlgButtons() << mbOK);
            q->Close();
            q->Open();
            Abort();
        }
        const double aberto = q->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
        titulos->Append();
        titulos->FieldByName(QStringLiteral("Valor"))->SetAsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
        titulos->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
        titulos->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
        titulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(q->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat());
        titulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString());
        titulos->FieldByName(QStringLiteral("Sequencial"))->SetAsFloat(titulo);
        // This is the field that `presente` compares, so it must keep the title's own number.
        titulos->FieldByName(QStringLiteral("SequencialTitulo"))->SetAsFloat(titulo);
        titulos->FieldByName(QStringLiteral("Aprovado"))->SetAsInteger(q->FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsInteger());
        titulos->FieldByName(QStringLiteral("Adiantamento"))->SetAsInteger(1);
        titulos->Post();
        InsereClausulaIn(1, Variant(titulo));
    }
    // The query is run again so that it takes in the numbers just put under key 1.
    q->Close();
    q->Open();
}

} // namespace kaldo
