#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(texto);
    return l;
}

template <class E>
E* Campo(TForm* f, TWinControl* pai, const char* nome, TDataSource* fonte, const char* campo, const TBounds& r) {
    auto* e = Make<E>(f, pai, QString::fromLatin1(nome), r);
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TSpeedButton* Lupa(TForm* f, TWinControl* pai, const char* nome, int x, int y) {
    auto* b = Make<TSpeedButton>(f, pai, QString::fromLatin1(nome), {x, y, 23, 22});
    b->SetCaption(QStringLiteral("..."));
    return b;
}

} // namespace

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, TDataSource* fonte)
    : TF_DetailGrid2(owner), fonte_(fonte) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    F_Nota_Entrada_Detalhe_Novo = this;
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    SetClientWidth(1000);
    SetClientHeight(560);

    b_conferir_nota = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_conferir_nota"), QStringLiteral("&Fechar Nota"),
                                       QString(), 100);

    pnTopoEsquerdo = Make<TPanel>(this, this, QStringLiteral("pnTopoEsquerdo"), {0, 37, 1000, 150});
    pnTopoEsquerdo->SetAlign(alTop);
    pnTopoEsquerdo->SetCaption(QString());
    TPanel* p = pnTopoEsquerdo;
    Rotulo(this, p, "lblEmpresa", QStringLiteral("Empresa"), 8, 6);
    DBEdit5 = Campo<TDBEdit>(this, p, "DBEdit5", fonte, "CODIGO_EMPRESA", {8, 22, 60, 21});
    b_empresa = Lupa(this, p, "b_empresa", 70, 21);
    DBText5 = Campo<TDBText>(this, p, "DBText5", fonte, "RAZAO_SOCIAL_EMPRESA", {96, 25, 300, 17});
    Rotulo(this, p, "lblDataEntrada", QStringLiteral("Entrada"), 410, 6);
    DBDateEdit1 = Campo<TDBDateEdit>(this, p, "DBDateEdit1", fonte, "DATA_ENTRADA", {410, 22, 100, 21});
    Rotulo(this, p, "lblDataEmissao", QStringLiteral("Emissão"), 520, 6);
    dbDataEmissao = Campo<TDBDateEdit>(this, p, "dbDataEmissao", fonte, "DATA_EMISSAO", {520, 22, 100, 21});

    Label1 = Rotulo(this, p, "Label1", QStringLiteral("Fornecedor"), 8, 48);
    DBEdtCNPJPessoa = Campo<TDBEdit>(this, p, "DBEdtCNPJPessoa", fonte, "CGC_FORNECEDOR", {8, 64, 130, 21});
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", fonte, "CODIGO_FORNECEDOR", {142, 64, 70, 21});
    b_fornecedor = Lupa(this, p, "b_fornecedor", 214, 63);
    DBText1 = Campo<TDBText>(this, p, "DBText1", fonte, "RAZAO_SOCIAL_FORNECEDOR", {240, 67, 380, 17});

    Rotulo(this, p, "lblCategoria", QStringLiteral("Categoria"), 640, 48);
    DBEdit28 = Campo<TDBEdit>(this, p, "DBEdit28", fonte, "SEQUENCIAL_CATEGORIA_ENTRADA", {640, 64, 60, 21});
    b_categoria = Lupa(this, p, "b_categoria", 702, 63);
    DBText28 = Campo<TDBText>(this, p, "DBText28", fonte, "NOME_CATEGORIA", {728, 67, 260, 17});

    Rotulo(this, p, "lblModelo", QStringLiteral("Modelo"), 8, 90);
    DBEdtModeloDocumento = Campo<TDBEdit>(this, p, "DBEdtModeloDocumento", fonte, "CODIGO_MODELO_DOCUMENTO", {8, 106, 45, 21});
    Rotulo(this, p, "lblEspecie", QStringLiteral("Espécie"), 60, 90);
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", fonte, "ESPECIE", {60, 106, 55, 21});
    Rotulo(this, p, "lblSerie", QStringLiteral("Série"), 122, 90);
    DBEdit3 = Campo<TDBEdit>(this, p, "DBEdit3", fonte, "SERIE", {122, 106, 45, 21});
    Rotulo(this, p, "lblNumero", QStringLiteral("Número"), 174, 90);
    DBEdit4 = Campo<TDBEdit>(this, p, "DBEdit4", fonte, "NOTA_ENTRADA", {174, 106, 90, 21});
    Rotulo(this, p, "lblChaveAcesso", QStringLiteral("Chave de Acesso"), 272, 90);
    DBEdit_ChaveAcessoNFe = Campo<TDBEdit>(this, p, "DBEdit_ChaveAcessoNFe", fonte, "CHAVE_ACESSO_NFE", {272, 106, 380, 21});
    imgChaveValidaSefaz = Make<TImage>(this, p, QStringLiteral("imgChaveValidaSefaz"), {656, 106, 21, 21});
    imgChaveValidaSefaz->SetVisible(false);

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheetItens = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheetItens"));
    TabSheetItens->SetPageControl(PageControl1);
    TabSheetItens->SetCaption(QStringLiteral("I&tens"));
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
    if (F_Nota_Entrada_Detalhe_Novo == this) F_Nota_Entrada_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
    const bool cliente = Devolucao == 1;
    Label1->SetCaption(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

} // namespace kaldo
