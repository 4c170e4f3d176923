#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <set>

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

// The note that complements the given one (same party under the category's return flag).
constexpr const char* kNFComplementar = R"(SELECT /*PRG #1757*/ NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA,
       NE2.SERIE, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,
       CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END COD_CLI_FOR,
       COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.NOTA_ENTRADA NE2, KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE NE2.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NE.NOTA_ENTRADA = NE2.NOTA_COMPLEMENTO
   AND NE.SERIE = NE2.SERIE_COMPLEMENTO
   AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE.CODIGO_EMPRESA = :EMPRESA
 ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA)";

// The note the given one complements.
constexpr const char* kNFOrigem = R"(SELECT /*PRG #1757*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,
       CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END COD_CLI_FOR,
       COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.NOTA_ENTRADA NE2, KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE NE.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
   AND NE2.SERIE_COMPLEMENTO = NE.SERIE
   AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END
   AND NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE2.CODIGO_EMPRESA = :EMPRESA
 ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA)";

// The material's item of an earlier note with that note's totals.
constexpr const char* kNFItem = R"(SELECT /*PRG #1757*/ NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA,
       NE.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, NE.DESCONTOS DESCONTOS_NOTA,
       NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, NE.FRETE FRETE_NOTA, IE.*
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.ITEM_ENTRADA IE
 WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA)";

// The item's asset units, numbered in their order.
constexpr const char* kSeriePlaca = R"(SELECT /*PRG #1757*/ ROW_NUMBER() OVER (ORDER BY IB.ID_ITEM_ENTRADA_BEM) SEQ,
       IB.ID_ITEM_ENTRADA_BEM, IB.SEQUENCIAL_ITEM_ENTRADA, IB.ID_BEM, IB.NUMERO_SERIE, IB.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM
  FROM KALDO_MAT.ITEM_ENTRADA_BEM IB
  LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = IB.ID_BEM
 WHERE IB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY IB.ID_ITEM_ENTRADA_BEM)";

// The stored discounts of the note's other items (all of them for item 0).
constexpr const char* kDescontoItens = R"(SELECT /*PRG #1757*/ COALESCE(SUM(COALESCE(VALOR_DESCONTO_ITEM, 0)), 0) DESCONTO
  FROM KALDO_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (SEQUENCIAL_ITEM_ENTRADA <> CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) OR CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) = 0))";

constexpr const char* kRedonda = "select /*PRG #1757*/ round(CAST(:valor AS numeric), CAST(:casas_decimais AS integer)) valor";

constexpr const char* kCategoria = R"(SELECT /*PRG #1757*/ COALESCE(controle_patrimonial, 0) controle_patrimonial,
       operacao_controle_patrimonial, COALESCE(solicitar_boletim_ocorrencia, 0) solicitar_boletim_ocorrencia,
       COALESCE(nota_complemento, 0) nota_complemento, COALESCE(importacao, 0) importacao,
       COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, COALESCE(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL
  FROM KALDO_MAT.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)";

constexpr const char* kTotalLote = R"(SELECT /*PRG #1757*/ COALESCE(SUM(QUANTIDADE), 0) QUANTIDADE FROM KALDO_MAT.LOTE_VALIDADE
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)";

constexpr const char* kBem = "SELECT /*PRG #1757*/ DESCRICAO, ID_BEM FROM KALDO_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM";

constexpr const char* kObjetoCustoEmpenho = R"(SELECT /*PRG #1757*/ O.* FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.codigo_material = :codigo_material AND O.codigo_almoxarifado = :codigo_almoxarifado
   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA)";

constexpr const char* kCiapBem = R"(SELECT /*PRG #1757*/ C.*, SUM(C.VALOR_PARCELA) OVER () TOTAL_PARCELAS
  FROM KALDO_MAT.ITEM_ENTRADA_BEM_CIAP C
 WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY C.NUMERO_PARCELA)";

constexpr const char* kExcluiCiap = "DELETE FROM KALDO_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA";

TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The text rounding of the cost: the value written "0.00" and read back.
double r2(double v) {
    return FormatFloat(QStringLiteral("0.00"), v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double Num(TDataSet* ds, const char* campo) {
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->AsFloat() : 0;
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    SetCaption(QStringLiteral("Item da Nota Entrada"));
    SetClientWidth(760);
    SetClientHeight(480);
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheetItem = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheetItem"));
    TabSheetItem->SetPageControl(PageControl1);
    TabSheetItem->SetCaption(QStringLiteral("Item"));
    DBEdit1 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit1"), {8, 22, 80, 21});
    DBEdit12 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit12"), {8, 64, 80, 21});
    DBEdit17 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit17"), {96, 64, 60, 21});

    b_fornecedor = Make<TSpeedButton>(this, TabSheetItem, QStringLiteral("b_fornecedor"), {90, 21, 23, 22});
    b_fornecedor->SetCaption(QStringLiteral("..."));
    DBEdit11 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit11"), {180, 22, 60, 21});
    b_almoxarifado = Make<TSpeedButton>(this, TabSheetItem, QStringLiteral("b_almoxarifado"), {242, 21, 23, 22});
    b_almoxarifado->SetCaption(QStringLiteral("..."));
    Edit1 = Make<TEdit>(this, TabSheetItem, QStringLiteral("Edit1"), {280, 22, 120, 21});
    DBEdit13 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit13"), {180, 64, 80, 21});
    DBEdit18 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit18"), {280, 64, 60, 21});
    cxDBRadioGroup2 = Make<TDBRadioGroup>(this, TabSheetItem, QStringLiteral("cxDBRadioGroup2"), {8, 100, 250, 60});
    cxDBRadioGroup2->SetCaption(QStringLiteral("Tipo DI"));
    cxDBRadioGroup2->Items()->Add(QStringLiteral("Declaração de Importação"));
    cxDBRadioGroup2->Items()->Add(QStringLiteral("Declaração Simplificada de Importação"));
    rgTipoIntermediador = Make<TRadioGroup>(this, TabSheetItem, QStringLiteral("rgTipoIntermediador"), {8, 170, 250, 80});
    rgTipoIntermediador->SetCaption(QStringLiteral("Intermediador"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Por conta própria"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Por conta e ordem"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Encomenda"));
    rgTipoIntermediador->SetItemIndex(0);
    lbIntermediador = Make<TLabel>(this, TabSheetItem, QStringLiteral("lbIntermediador"), {270, 170, 0, 0});
    lbIntermediador->SetCaption(QStringLiteral("Intermediador"));
    DBIntermediador = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBIntermediador"), {270, 186, 80, 21});
    b_Intermediador = Make<TSpeedButton>(this, TabSheetItem, QStringLiteral("b_Intermediador"), {352, 185, 23, 22});
    b_Intermediador->SetCaption(QStringLiteral("..."));
    DBTxtIntermediador = Make<TDBText>(this, TabSheetItem, QStringLiteral("DBTxtIntermediador"), {380, 189, 300, 17});
    for (TControl* c : {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
                        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
        c->SetVisible(false);

    Q_NF_Complementar = Consulta(this, "Q_NF_Complementar", kNFComplementar);
    Q_NF_Origem = Consulta(this, "Q_NF_Origem", kNFOrigem);
    Q_NF_Item = Consulta(this, "Q_NF_Item", kNFItem);
    Q_SeriePlaca = Consulta(this, "Q_SeriePlaca", kSeriePlaca);
    DBEdit18->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit);

    Q_Categoria = Consulta(this, "Q_Categoria", kCategoria);
    Q_TotalLote = Consulta(this, "Q_TotalLote", kTotalLote);
    Q_Bem = Consulta(this, "Q_Bem", kBem);
    Q_Objeto_Custo_Empenho = Consulta(this, "Q_Objeto_Custo_Empenho", kObjetoCustoEmpenho);
    Q_CiapBem = Consulta(this, "Q_CiapBem", kCiapBem);
    DS_Item = Make<TDataSource>(this, QStringLiteral("DS_Item"));
    DBEdit29 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit29"), {420, 22, 80, 21});
    b_bem = Make<TSpeedButton>(this, TabSheetItem, QStringLiteral("b_bem"), {502, 21, 23, 22});
    b_bem->SetCaption(QStringLiteral("..."));
    DBText14 = Make<TDBText>(this, TabSheetItem, QStringLiteral("DBText14"), {420, 64, 300, 17});
    DBText15 = Make<TDBText>(this, TabSheetItem, QStringLiteral("DBText15"), {420, 84, 300, 17});
    // Bare tax and import edits, each on its column; their tabs' Parts lay them out.
    auto edita = [&](TWinControl* pai, TDBEdit*& e, const char* campo, int x, int y) {
        e = Make<TDBEdit>(this, pai, QStringLiteral("edt") + QString::fromLatin1(campo), {x, y, 80, 21});
        e->SetDataSource(DS_Item);
        e->SetDataField(QString::fromLatin1(campo));
    };
    TabSheetImpostosItem = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheetImpostosItem"));
    TabSheetImpostosItem->SetPageControl(PageControl1);
    TabSheetImpostosItem->SetCaption(QStringLiteral("Impostos"));
    int x = 8;
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit**, const char*>>{
             {&edtICMS, "ICMS"}, {&edtVALOR_ICMS_NFE, "VALOR_ICMS_NFE"}, {&edtREDUCAO_ICMS, "REDUCAO_ICMS"},
             {&edtALIQUOTA_ICMS_INTERNO, "ALIQUOTA_ICMS_INTERNO"}, {&edtIPI, "IPI"}, {&edtVALOR_IPI_NFE, "VALOR_IPI_NFE"},
             {&edtALIQUOTA_PERCENTUAL_PIS, "ALIQUOTA_PERCENTUAL_PIS"}, {&edtVALOR_PIS_NFE, "VALOR_PIS_NFE"}}) {
        edita(TabSheetImpostosItem, *e, campo, x, 8);
        x += 86;
    }
    x = 8;
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit**, const char*>>{
             {&edtALIQUOTA_PERCENTUAL_COFINS, "ALIQUOTA_PERCENTUAL_COFINS"}, {&edtVALOR_COFINS_NFE, "VALOR_COFINS_NFE"},
             {&edtNOTA_REMESSA, "NOTA_REMESSA"}}) {
        edita(TabSheetImpostosItem, *e, campo, x, 40);
        x += 86;
    }
    TSICMSST = Make<TTabSheet>(this, PageControl1, QStringLiteral("TSICMSST"));
    TSICMSST->SetPageControl(PageControl1);
    TSICMSST->SetCaption(QStringLiteral("ICMS ST"));
    x = 8;
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit**, const char*>>{
             {&edtBASE_CALCULO_ICMS_ST, "BASE_CALCULO_ICMS_ST"}, {&edtALIQUOTA_ICMS_ST, "ALIQUOTA_ICMS_ST"},
             {&edtVALOR_ICMS_ST, "VALOR_ICMS_ST"}, {&edtFORMATO_ICMS_ST_RETIDO, "FORMATO_ICMS_ST_RETIDO"},
             {&edtBASE_CALCULO_ICMS_ST_RETIDO, "BASE_CALCULO_ICMS_ST_RETIDO"},
             {&edtALIQUOTA_ICMS_ST_RETIDO, "ALIQUOTA_ICMS_ST_RETIDO"}, {&edtVALOR_ICMS_ST_RETIDO, "VALOR_ICMS_ST_RETIDO"}}) {
        edita(TSICMSST, *e, campo, x, 8);
        x += 86;
    }
    TS_Importacao = Make<TTabSheet>(this, PageControl1, QStringLiteral("TS_Importacao"));
    TS_Importacao->SetPageControl(PageControl1);
    TS_Importacao->SetCaption(QStringLiteral("Importação"));
    PageControl2 = Make<TPageControl>(this, TS_Importacao, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(alClient);
    TabSheet3 = Make<TTabSheet>(this, PageControl2, QStringLiteral("TabSheet3"));
    TabSheet3->SetPageControl(PageControl2);
    TabSheet3->SetCaption(QStringLiteral("Declaração de Importação"));
    TabSheet11 = Make<TTabSheet>(this, PageControl2, QStringLiteral("TabSheet11"));
    TabSheet11->SetPageControl(PageControl2);
    TabSheet11->SetCaption(QStringLiteral("Valores"));
    x = 8;
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit**, const char*>>{
             {&edtTIPO_DI, "TIPO_DI"}, {&edtNUMERO_DI, "NUMERO_DI"}, {&edtDATA_REGISTRO_DI, "DATA_REGISTRO_DI"},
             {&edtCODIGO_FORNECEDOR_EXPORTADOR, "CODIGO_FORNECEDOR_EXPORTADOR"}, {&edtUF_DESEMBARACO, "UF_DESEMBARACO"},
             {&edtLOCAL_DESEMBARACO, "LOCAL_DESEMBARACO"}, {&edtDATA_DESEMBARACO, "DATA_DESEMBARACO"}}) {
        edita(TabSheet3, *e, campo, x, 8);
        x += 86;
    }
    x = 8;
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit**, const char*>>{
             {&edtBASE_CALCULO_IMPORTACAO, "BASE_CALCULO_IMPORTACAO"}, {&edtDESPESAS_ADUANEIRAS, "DESPESAS_ADUANEIRAS"},
             {&edtIOF, "IOF"}}) {
        edita(TabSheet11, *e, campo, x, 8);
        x += 86;
    }
    for (auto [e, campo] : std::initializer_list<std::pair<TDBEdit*, const char*>>{
             {DBEdit1, "CODIGO_MATERIAL"}, {DBEdit11, "CODIGO_ALMOXARIFADO"}, {DBEdit13, "QUANTIDADE_CONVERSAO"},
             {DBEdit18, "CODIGO_NATUREZA_OPERACAO"}, {DBEdit12, "PERCENTUAL_DESCONTO_ITEM"}, {DBEdit17, "VALOR_DESCONTO_ITEM"},
             {DBEdit29, "CODIGO_BEM"}, {DBIntermediador, "IMPORT_ID_ENTIDADE_INTER"}}) {
        e->SetDataSource(DS_Item);
        e->SetDataField(QString::fromLatin1(campo));
    }
    DBText14->SetDataSource(DS_Item);
    DBText14->SetDataField(QStringLiteral("DESCRICAO_BASE_CREDITO"));
    DBText15->SetDataSource(DS_Item);
    DBText15->SetDataField(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoria(double sequencialCategoriaEntrada) {
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(sequencialCategoriaEntrada);
    Q_Categoria->Open();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
    if (controle_patrimonial != 1 || (vOperacaoControlePatrimonial != QLatin1String("A") && vOperacaoControlePatrimonial != QLatin1String("T")))
        return true;
    if (!MainTable || !MainTable->Active()) return true;
    Q_CiapBem->Close();
    Q_CiapBem->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(Num(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
    Q_CiapBem->Open();
    if (Num(MainTable, "GERAR_CIAP_BEM") != 1) return true;
    auto informa = [](const QString& t) {
        MessageDlg(t, mtInformation, TMsgDlgButtons() << mbOK);
        return false;
    };
    if (Q_CiapBem->IsEmpty())
        return informa(QStringLiteral("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!"));
    if (Q_CiapBem->RecordCount() != static_cast<int>(Num(MainTable, "NUMERO_PARCELA_CIAP_BEM")))
        return informa(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor favor, "
                                      "verifique na aba CIAP dentro da aba Patrimônio!"));
    const double total = Num(Q_CiapBem, "TOTAL_PARCELAS");
    const double credito = Num(MainTable, "VALOR_BASE_CIAP_BEM");
    if (Redonda(4, total) != Redonda(4, credito))
        return informa(QStringLiteral("A Soma das parcelas do CIAP (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), total) +
                       QStringLiteral(") não confere com o valor do Crédito (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), credito) +
                       QStringLiteral("). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"));
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString&, const QString&, const QString&, bool,
                                                        const std::array<bool, 11>& atualiza) {
    for (bool a : atualiza)
        if (a) throw Exception(QStringLiteral("Recálculo dos impostos do item não disponível nesta versão"));
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
    if (controle_patrimonial != 1) return true;
    throw Exception(QStringLiteral("Controle patrimonial não disponível nesta versão"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
    if (controle_patrimonial != 1) return;
    throw Exception(QStringLiteral("Controle patrimonial não disponível nesta versão"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(const QString& gravarValor, double descontoItem,
                                                               double sequencialItemEntrada) {
    if (!Cabecalho) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kDescontoItens));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(sequencialItemEntrada);
    q.Open();
    const double soma = q.FieldByName(QStringLiteral("DESCONTO"))->AsFloat() + descontoItem;
    if (EdicaoDescontoNota) {
        EdicaoDescontoNota->SetEnabled(soma == 0);
        EdicaoDescontoNota->SetColor(soma == 0 ? clWindow : clMenu);
    }
    if (gravarValor == QLatin1String("S")) {
        if (Cabecalho->State() != dsEdit && Cabecalho->State() != dsInsert) Cabecalho->Edit();
        Cabecalho->FieldByName(QStringLiteral("DESCONTOS"))->SetAsFloat(soma);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    TField* cfop = MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    if (cfop->IsNull()) return;
    if (!ValidaCFOPEntrada(cfop->AsFloat())) {
        if (DBEdit18->CanFocus()) {
            try {
                DBEdit18->SetFocus();
            } catch (const EInvalidOperation&) {
            }
        }
        Abort();
    }
}

double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kRedonda));
    q.ParamByName(QStringLiteral("valor")).SetAsFloat(VR);
    q.ParamByName(QStringLiteral("casas_decimais")).SetAsInteger(casasDecimais);
    q.Open();
    return q.FieldByName(QStringLiteral("valor"))->AsFloat();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorItemNota(TDataSet* item) {
    auto v = [item](const char* c) { return Num(item, c); };
    quantidadeCusto_ = v("QUANTIDADE_UND");
    const double mercadoria = v("VALOR_MERCADORIA");
    const double M = r2(mercadoria);
    const double totalNota = v("TOTAL_PRODUTOS_NOTA");
    const double P = totalNota != 0 ? mercadoria * 100 / totalNota : 0;
    const double D = r2(v("DESCONTOS_NOTA") * P / 100);
    const double A = r2(v("DESPESAS_ACESSORIAS_NOTA") * P / 100);
    const double F = r2(v("VALOR_FRETE"));
    const double I = v("CREDITA_IPI") == 1 ? r2(v("IPI") * mercadoria / 100) : 0;
    double C = 0;
    if (v("CREDITA_ICMS") == 1) {
        const double liquido = M - D;
        const double B = r2(liquido - liquido * r2(v("REDUCAO_ICMS")) / 100);
        C = B != 0 ? r2(r2(v("ICMS")) * B / 100) : r2(liquido * r2(v("ICMS")) / 100);
    }
    const double pis = v("CREDITA_PIS") == 1 ? r2(v("VALOR_PIS_NFE")) : 0;
    const double cofins = v("CREDITA_COFINS") == 1 ? r2(v("VALOR_COFINS_NFE")) : 0;
    const bool st = v("CREDITA_ICMS_ST") == 1;
    const double S = st ? r2(v("VALOR_ICMS_ST")) : 0;
    const double R = st && v("VALOR_ICMS_ST_RETIDO") > 0 && v("VALOR_ICMS_ST") == 0 ? r2(v("VALOR_ICMS_ST_RETIDO")) : 0;
    // The DIFAL as stored (its own refresh belongs to the DIFAL rules).
    const double Z = r2(v("VALOR_DIFERENCIAL_ALIQUOTA"));
    return r2(M + r2(v("VALOR_IPI")) - I - C - pis - cofins - D + A + F + S + R + Z);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TObject*) {
    if (!MainTable || !MainTable->Active() || !Cabecalho) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) return;
    auto h = [this](const char* c) { return Num(Cabecalho, c); };
    const double atual = h("SEQUENCIAL_NOTA_ENTRADA");
    double nota = atual;
    double empresa = h("CODIGO_EMPRESA");
    double devolucao = 0;
    if (atual != 0) {
        const Variant d = BuscaValorCampo(QStringLiteral("KALDO_MAT.Categoria_Nota_Entrada"), QStringLiteral("COALESCE(Devolucao,0)"),
                                          QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                          Cabecalho->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
        devolucao = VarIsNull(d) ? 0 : d.toDouble();
    }
    double parte = devolucao != 0 ? h("CODIGO_CLIENTE") : h("CODIGO_FORNECEDOR");
    auto segue = [&](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("CLI_FOR")).SetAsFloat(parte);
        q->ParamByName(QStringLiteral("DEVOLUCAO")).SetAsFloat(devolucao);
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
        q->Open();
        if (q->IsEmpty()) return false;
        nota = Num(q, "SEQUENCIAL_NOTA_ENTRADA");
        empresa = Num(q, "CODIGO_EMPRESA");
        parte = Num(q, "COD_CLI_FOR");
        devolucao = Num(q, "DEVOLUCAO");
        return true;
    };
    // Complements that lead back to a note already visited end the walk.
    std::set<double> vistas{nota};
    while (segue(Q_NF_Complementar) && vistas.insert(nota).second) {
    }
    Q_NF_Complementar->Close();
    double soma = 0;
    quantidadeCusto_ = 0;
    vistas.clear();
    for (;;) {
        vistas.insert(nota);
        if (nota != atual) {
            Q_NF_Item->Close();
            Q_NF_Item->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            Q_NF_Item->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
            Q_NF_Item->Open();
            if (!Q_NF_Item->IsEmpty()) soma = r2(soma + CalculaValorItemNota(Q_NF_Item));
            Q_NF_Item->Close();
        } else {
            MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(h("CODIGO_EMPRESA"));
            MainTable->FieldByName(QStringLiteral("TOTAL_PRODUTOS_NOTA"))->SetAsFloat(h("TOTAL_PRODUTOS"));
            MainTable->FieldByName(QStringLiteral("DESCONTOS_NOTA"))->SetAsFloat(h("DESCONTOS"));
            MainTable->FieldByName(QStringLiteral("DESPESAS_ACESSORIAS_NOTA"))->SetAsFloat(h("DESPESAS_ACESSORIAS"));
            MainTable->FieldByName(QStringLiteral("FRETE_NOTA"))->SetAsFloat(h("FRETE"));
            soma = r2(soma + CalculaValorItemNota(MainTable));
        }
        if (!segue(Q_NF_Origem) || vistas.count(nota)) break;
    }
    Q_NF_Origem->Close();
    const double divisor = quantidadeCusto_ == 0 ? 1 : quantidadeCusto_;
    TField* custo = MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO"));
    Custo_medio_unit_old = custo->AsFloat();
    custo->SetAsFloat(soma / divisor);
    Custo_medio_unit_new = custo->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada) {
    TQuery bloco;
    bloco.SetDatabaseName(QStringLiteral("Data_Base"));
    bloco.SQL().SetText(QString::fromUtf8(kExcluiCiap));
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(sequencialItemEntrada);
    bloco.ExecSQL();
    bloco.Database()->CommitPoint();
}

} // namespace kaldo
