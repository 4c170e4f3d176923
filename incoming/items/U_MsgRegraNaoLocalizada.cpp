/*
 * Builds and shows a modal warning that lists an item's data and the tax rules that could not be
 * found for it. The constructor creates every group and label but leaves the row captions empty.
 * The caller then sets Item and Nota and calls ChamaTela, which fills the rows, hides the groups
 * that do not apply, fits the height and blocks until the dialog closes. Values are read through
 * two small helpers that tolerate an absent dataset or field.
 */
#include "incoming/items/U_MsgRegraNaoLocalizada.h"

#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

namespace {

// A null dataset or an unknown column gives an empty string, so the row shows its prefix alone
// instead of failing.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Returns 0 when there is nothing to read, a code the two text functions below turn into an empty
// name.
int Inteiro(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsInteger() : 0;
}

} // namespace

// For example, 3 gives "Operador Logístico", while 0 or 5 gives an empty string.
QString TextoNaturezaEstabelecimento(int natureza) {
    switch (natureza) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return QString();
    }
}

QString TextoEnquadramento(int enquadramento) {
    switch (enquadramento) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return QString();
    }
}

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_MsgRegraNaoLocalizada"));
    SetCaption(QStringLiteral("ATENÇÃO"));
    // A dialog border: the user cannot resize it; the height follows the groups shown.
    SetBorderStyle(bsDialog);
    SetPosition(poDesktopCenter);
    SetClientWidth(520);
    SetClientHeight(420);
    pnlTopo = Make<TPanel>(this, this, QStringLiteral("pnlTopo"), {0, 0, 520, 40});
    pnlTopo->SetAlign(alTop);
    lblMensagem = Make<TLabel>(this, pnlTopo, QStringLiteral("lblMensagem"), {8, 12, 500, 17});
    lblMensagem->SetCaption(QStringLiteral("Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto."));
    pnlBotoes = Make<TPanel>(this, this, QStringLiteral("pnlBotoes"), {0, 380, 520, 40});
    pnlBotoes->SetAlign(alBottom);
    btnOK = Make<TButton>(this, pnlBotoes, QStringLiteral("btnOK"), {222, 8, 75, 25});
    btnOK->SetCaption(QStringLiteral("OK"));
    btnOK->SetModalResult(mrOk);
    // The pointer is taken by reference, so the call fills the form's own member. Groups are
    // created at 0,0 and rely on alTop for their place, which is why only the height is passed.
    auto grupo = [&](TGroupBox*& g, const char* nome, const char* titulo, int altura) {
        g = Make<TGroupBox>(this, this, QString::fromLatin1(nome), {0, 0, 520, altura});
        g->SetAlign(alTop);
        g->SetCaption(QString::fromUtf8(titulo));
    };
    // Rows sit 18 pixels apart from y 18, and a group is 22 pixels taller than the y of its last
    // row: five ICMS rows end at 90, hence 112. A new row needs 18 more in the group's height.
    auto linha = [&](TGroupBox* g, TLabel*& l, const char* nome, int y) {
        l = Make<TLabel>(this, g, QString::fromLatin1(nome), {8, y, 500, 17});
    };
    grupo(grpItem, "grpItem", " Ítem da Nota Entrada ", 76);
    linha(grpItem, lblMaterial, "lblMaterial", 18);
    linha(grpItem, lblCategoria, "lblCategoria", 36);
    linha(grpItem, lblDataEntrada, "lblDataEntrada", 54);
    grupo(grpICMS, "grpICMS", " Regra de ICMS não localizada ", 112);
    linha(grpICMS, lblUFOrigem, "lblUFOrigem", 18);
    linha(grpICMS, lblUFDestino, "lblUFDestino", 36);
    linha(grpICMS, lblNatureza, "lblNatureza", 54);
    linha(grpICMS, lblEnquadramentoICMS, "lblEnquadramentoICMS", 72);
    linha(grpICMS, lblNCMICMS, "lblNCMICMS", 90);
    grupo(grpIPI, "grpIPI", " Regra de IPI não localizada ", 58);
    linha(grpIPI, lblFornecedorIPI, "lblFornecedorIPI", 18);
    linha(grpIPI, lblNCMIPI, "lblNCMIPI", 36);
    grupo(grpPISCOFINS, "grpPISCOFINS", " Regra de PIS/COFINS não localizada ", 76);
    linha(grpPISCOFINS, lblFornecedorPISCOFINS, "lblFornecedorPISCOFINS", 18);
    linha(grpPISCOFINS, lblNCMPISCOFINS, "lblNCMPISCOFINS", 36);
    linha(grpPISCOFINS, lblEnquadramentoPISCOFINS, "lblEnquadramentoPISCOFINS", 54);
}

// Item and Nota must be set before the call, as they are read here and not kept up to date
// afterwards. The rows of hidden groups are filled too; only visibility depends on the three
// flags.
void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
    const QString material = Texto(Item, "CODIGO_MATERIAL") + QStringLiteral(" - ") + Texto(Item, "NOME_MATERIAL");
    lblMaterial->SetCaption(QStringLiteral("Material: ") + material);
    lblCategoria->SetCaption(QStringLiteral("Categoria: ") + Texto(Nota, "SEQUENCIAL_CATEGORIA_ENTRADA") + QStringLiteral(" - ") +
                             Texto(Nota, "NOME_CATEGORIA"));
    // A null date is left blank, since formatting it would print a date that the note does not
    // have.
    TField* data = Nota ? Nota->FindField(QStringLiteral("DATA_ENTRADA")) : nullptr;
    lblDataEntrada->SetCaption(QStringLiteral("Data Entrada: ") +
                               (data && !data->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), data->AsDateTime()) : QString()));
    const QString ncm = QStringLiteral("NCM: ") + Texto(Item, "CODIGO_NCM");
    const QString fornecedor = QStringLiteral("Fornecedor: ") + Texto(Nota, "CODIGO_FORNECEDOR") + QStringLiteral(" - ") +
                               Texto(Nota, "RAZAO_SOCIAL_FORNECEDOR");
    const QString enquadramento = QStringLiteral("Enquadramento: ") + TextoEnquadramento(Inteiro(Nota, "ENQUADRAMENTO"));
    lblUFOrigem->SetCaption(QStringLiteral("UF Origem: ") + Texto(Nota, "UF_CLIENTE_FORNECEDOR"));
    lblUFDestino->SetCaption(QStringLiteral("UF Destino: ") + Texto(Nota, "UF_EMPRESA"));
    lblNatureza->SetCaption(QStringLiteral("Natureza: ") + TextoNaturezaEstabelecimento(Inteiro(Nota, "NATUREZA_ESTABELECIMENTO")));
    lblEnquadramentoICMS->SetCaption(enquadramento);
    lblNCMICMS->SetCaption(ncm);
    lblFornecedorIPI->SetCaption(fornecedor);
    lblNCMIPI->SetCaption(ncm);
    lblFornecedorPISCOFINS->SetCaption(fornecedor);
    lblNCMPISCOFINS->SetCaption(ncm);
    lblEnquadramentoPISCOFINS->SetCaption(enquadramento);
    // Starts from the parts that are shown in each case. With the constructor's sizes that is 40 +
    // 76 + 40 = 156; a missing IPI rule adds 58 for 214, and three missing rules give 402.
    int altura = pnlTopo->Height() + grpItem->Height() + pnlBotoes->Height();
    for (auto [g, mostra] : {std::pair<TGroupBox*, bool>{grpICMS, FaltaICMS}, {grpIPI, FaltaIPI}, {grpPISCOFINS, FaltaPISCOFINS}}) {
        g->SetVisible(mostra);
        if (mostra) altura += g->Height();
    }
    // The size must be set first, because ShowModal returns only once the dialog is closed.
    SetClientHeight(altura);
    ShowModal();
}

} // namespace kaldo
