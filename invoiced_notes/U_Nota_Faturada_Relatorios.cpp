// The invoiced-notes screen's smaller outputs and dialogs: the delivery order
// of the load list, the document without fiscal validity, the volumes and the
// body remarks of the notes.
#include "invoiced_notes/U_Nota_Faturada.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/U_Preview.h"
#include "freight/TelasFrete.h"
#include "invoiced_notes/U_AtualizaObservacaoNota.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "invoiced_notes/U_Nota_Faturada_Volumes.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

#include <QImage>

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_acoes_sql;

namespace {

// Texts and fields of the two reports, in millimetres.
TReportLabel* Rotulo(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito = false,
                     double tamanho = 8) {
    return RotuloArial(b, texto, l, t, w, negrito, tamanho);
}

// Creates a text bound to one dataset field, with the band as its owner. The component name comes
// from the field name, so a field may appear in two bands, as EMPRESA_NOME does in the delivery
// order's header and footer, but a second one in the same band would repeat the name. The pointer
// is returned so that the caller can change the defaults afterwards: 4 mm high, Arial 8, not bold.
TReportDBText* Campo(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w,
                     const char* formato = nullptr, TTextAlign alinha = TTextAlign::Left) {
    auto* c = new TReportDBText(b);
    c->SetName(QStringLiteral("txt") + QString::fromLatin1(campo));
    c->SetDataSet(ds);
    c->SetDataField(QString::fromLatin1(campo));
    if (formato) c->SetDisplayFormat(QString::fromLatin1(formato));
    c->SetBounds(l, t, w, 4);
    c->SetAlignment(alinha);
    c->Font().Name = QStringLiteral("Arial");
    c->Font().Size = 8;
    return c;
}

// The company logo into a report's image once per form lifetime; a logo that
// cannot be read leaves the report without it.
void CarregaLogotipo(TReportImage* imagem) {
    // Tag is the "already tried" mark: 0 before the first attempt, 1 after it. A hidden image is
    // passed over without being marked, so it can still be loaded if it is shown later.
    if (!imagem || !imagem->Visible() || imagem->Tag() != 0) return;
    try {
        // Marked before the load, so that a logo that fails is not tried again at each print; the
        // handler below swallows the error because a missing logo must not stop the report.
        imagem->SetTag(1);
        if (std::unique_ptr<QImage> l = LogotipoEmpresa()) imagem->SetPicture(*l);
    } catch (...) {
    }
}

// The preview form lives just for this call and is freed by TFormFree even if Execute throws; the
// report itself stays with the screen and is used again at the next preview.
void Mostra(TReport* relatorio) {
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    preview->Execute(relatorio);
}

} // namespace

// Builds both reports in code and wires the buttons. The queries are created ahead of the bands
// that bind to them, and the components are kept in members because the print events and the click
// handlers reach them later.
void TF_Nota_Faturada::CriaRelatorios() {
    b_ordem_entrega->OnClick = Method(this, &TF_Nota_Faturada::b_ordem_entregaClick);
    b_volumes->OnClick = Method(this, &TF_Nota_Faturada::b_volumesClick);
    b_Exportacao_Frete->OnClick = Method(this, &TF_Nota_Faturada::b_Exportacao_FreteClick);
    SpeedButton2->OnClick = Method(this, &TF_Nota_Faturada::SpeedButton2Click);

    // ---- delivery order over key 0
    Q_Ordem_Carregamento = ConsultaNomeada(this, "Q_Ordem_Carregamento", sql::OrdemCarregamento);
    TQuery* o = Q_Ordem_Carregamento;
    RP_Ordem_Carregamento = new TReport(this);
    RP_Ordem_Carregamento->SetName(QStringLiteral("RP_Ordem_Carregamento"));
    RP_Ordem_Carregamento->SetTitle(QStringLiteral("Ordem de Entrega"));
    RP_Ordem_Carregamento->SetDataSet(o);
    RP_Ordem_Carregamento->SetMargins(10, 10, 10, 10);
    // imgLogotipo is created a few lines further down; the lambda reads the member at print time,
    // so it may be set up here already.
    RP_Ordem_Carregamento->BeforePrint = [this](TReportBody*) { CarregaLogotipo(imgLogotipo); };
    auto* grupo = new TReportGroup(RP_Ordem_Carregamento);
    grupo->SetName(QStringLiteral("grpRomaneio"));
    // A group breaks when this value changes from one row to the next, so the query must deliver
    // the rows of one load list together; otherwise the same list would print under two headers,
    // on separate pages.
    grupo->SetBreakName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    grupo->SetNewPage(true);
    TReportBand* cab = grupo->HeaderBand();
    cab->SetName(QStringLiteral("bndCabecalho"));
    // Room for what is placed below: the column titles start at 78 and are about 4 mm high, ending
    // near 82. A field added under them needs a taller band.
    cab->SetHeight(84);
    imgLogotipo = new TReportImage(cab);
    imgLogotipo->SetName(QStringLiteral("imgLogotipo"));
    imgLogotipo->SetBounds(0, 0, 30, 20);
    imgLogotipo->SetStretch(true);
    Rotulo(cab, QStringLiteral("Ordem de Entrega"), 60, 0, 80, true, 14);
    Rotulo(cab, QStringLiteral("Nº"), 150, 2, 8, true);
    // Two format sections, one for positive and one for negative numbers, both with thousands
    // separators and no decimals.
    Campo(cab, o, "SEQUENCIAL_ROMANEIO", 158, 2, 32, "#,0;-#,0");
    Rotulo(cab, QStringLiteral("Data"), 150, 7, 8, true);
    // The right edge of this layout is 190 mm, here 158 + 32; that is what a 210 mm wide sheet
    // leaves between the two 10 mm margins. Widening a field means taking the space from a
    // neighbour.
    Campo(cab, o, "DATA_SAIDA", 158, 7, 32, "dd/mm/yyyy");
    Campo(cab, o, "EMPRESA_NOME", 34, 10, 110);
    Rotulo(cab, QStringLiteral("CNPJ:"), 34, 14, 10, true);
    Campo(cab, o, "EMPRESA_CNPJ", 44, 14, 40);
    Rotulo(cab, QStringLiteral("Insc.Est.:"), 86, 14, 15, true);
    Campo(cab, o, "EMPRESA_IE", 101, 14, 40);
    Rotulo(cab, QStringLiteral("Fone:"), 143, 14, 9, true);
    Campo(cab, o, "EMPRESA_TELEFONE", 152, 14, 38);
    Rotulo(cab, QStringLiteral("End.:"), 34, 18, 9, true);
    Campo(cab, o, "EMPRESA_ENDERECO", 43, 18, 98);
    Rotulo(cab, QStringLiteral("Fax:"), 143, 18, 9, true);
    Campo(cab, o, "EMPRESA_FAX", 152, 18, 38);
    Rotulo(cab, QStringLiteral("Cep:"), 34, 22, 8, true);
    Campo(cab, o, "EMPRESA_CEP", 42, 22, 24);
    Rotulo(cab, QStringLiteral("UF:"), 68, 22, 6, true);
    Campo(cab, o, "EMPRESA_UF", 74, 22, 8);
    Rotulo(cab, QStringLiteral("Cidade:"), 84, 22, 12, true);
    Campo(cab, o, "EMPRESA_CIDADE", 96, 22, 60);
    Rotulo(cab, QStringLiteral("Cliente:"), 0, 30, 14, true);
    Campo(cab, o, "CLIENTE_NOME", 15, 30, 105);
    Rotulo(cab, QStringLiteral("Fone:"), 122, 30, 9, true);
    Campo(cab, o, "CLIENTE_TELEFONE", 131, 30, 40);
    Rotulo(cab, QStringLiteral("Endereço:"), 0, 35, 16, true);
    Campo(cab, o, "ENTREGA_ENDERECO", 17, 35, 103);
    Rotulo(cab, QStringLiteral("Cidade:"), 0, 40, 12, true);
    Campo(cab, o, "ENTREGA_CIDADE", 13, 40, 60);
    Rotulo(cab, QStringLiteral("UF:"), 75, 40, 6, true);
    Campo(cab, o, "ENTREGA_UF", 81, 40, 8);
    Rotulo(cab, QStringLiteral("Cep:"), 91, 40, 8, true);
    Campo(cab, o, "ENTREGA_CEP", 99, 40, 24);
    Rotulo(cab, QStringLiteral("CNPJ:"), 0, 45, 10, true);
    Campo(cab, o, "CLIENTE_CNPJ", 11, 45, 45);
    Rotulo(cab, QStringLiteral("Insc.Est.:"), 58, 45, 15, true);
    Campo(cab, o, "CLIENTE_IE", 73, 45, 45);
    Rotulo(cab, QStringLiteral("Transportador:"), 0, 51, 23, true);
    Campo(cab, o, "TRANSPORTADORA_NOME", 24, 51, 70);
    Campo(cab, o, "TRANSPORTADORA_ENDERECO", 96, 51, 50);
    Campo(cab, o, "TRANSPORTADORA_CIDADE", 148, 51, 32);
    Campo(cab, o, "TRANSPORTADORA_UF", 182, 51, 8);
    Rotulo(cab, QStringLiteral("Motorista:"), 0, 56, 16, true);
    Campo(cab, o, "MOTORISTA", 17, 56, 85);
    Rotulo(cab, QStringLiteral("CPF:"), 104, 56, 8, true);
    Campo(cab, o, "MOTORISTA_CPF", 112, 56, 32);
    Rotulo(cab, QStringLiteral("Placa:"), 146, 56, 11, true);
    Campo(cab, o, "PLACA_VEICULO", 157, 56, 33);
    Rotulo(cab, QStringLiteral("Itinerário:"), 0, 61, 17, true);
    auto* itinerario = Campo(cab, o, "ITINERARIO", 18, 61, 172);
    // The route may be long, so it wraps within 12 mm, from 61 to 73, and stays clear of the
    // column titles at 78. The height is set after Campo, which gives 4 mm.
    itinerario->SetWordWrap(true);
    itinerario->SetHeight(12);
    Rotulo(cab, QStringLiteral("Nota"), 0, 78, 18, true);
    Rotulo(cab, QStringLiteral("Produto"), 20, 78, 80, true);
    Rotulo(cab, QStringLiteral("Unidade"), 102, 78, 16, true);
    Rotulo(cab, QStringLiteral("Quantidade"), 120, 78, 24, true);
    Rotulo(cab, QStringLiteral("Volumes"), 146, 78, 44, true);
    auto* detalhe = new TReportBand(RP_Ordem_Carregamento, TBandKind::Detail);
    detalhe->SetName(QStringLiteral("bndDetalhe"));
    detalhe->SetHeight(5);
    // The left edges and widths repeat those of the column titles in the header band (0, 20, 102,
    // 120, 146); a column has to be moved in both places.
    Campo(detalhe, o, "NUMERO_NOTA", 0, 0, 18);
    Campo(detalhe, o, "PRODUTO", 20, 0, 80);
    Campo(detalhe, o, "UNIDADE", 102, 0, 16);
    Campo(detalhe, o, "QUANTIDADE", 120, 0, 24, "#,0.000", TTextAlign::Right);
    Campo(detalhe, o, "VOLUMES", 146, 0, 44);
    TReportBand* rod = grupo->FooterBand();
    rod->SetName(QStringLiteral("bndRodape"));
    rod->SetHeight(48);
    auto* declaracao = Rotulo(rod,
                              QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados "
                                             "em perfeito estado e condições de uso."),
                              0, 4, 190);
    // The sentence is too long for one line at 190 mm, hence the wrap and the 8 mm height, ending
    // at 12, above the date line at 14.
    declaracao->SetWordWrap(true);
    declaracao->SetHeight(8);
    // Created empty: its text depends on the data and is put in by the footer's BeforePrint, once
    // per load list.
    auto* extenso = Rotulo(rod, QString(), 0, 14, 120);
    extenso->SetName(QStringLiteral("lblDataExtenso"));
    // The query and the label are captured as pointers by value, since the local names are gone
    // when the event fires.
    rod->BeforePrint = [o, extenso](TReportBand*, bool&) {
        // The load list's departure date, in the company's city without its trailing blanks.
        QString cidade = o->FieldByName(QStringLiteral("EMPRESA_CIDADE"))->AsString();
        while (cidade.endsWith(u' ')) cidade.chop(1);
        extenso->SetCaption(DataPorExtenso(cidade, o->FieldByName(QStringLiteral("DATA_SAIDA"))->AsDateTime()));
    };
    Campo(rod, o, "EMPRESA_NOME", 0, 30, 90);
    Campo(rod, o, "EMPRESA_CNPJ", 0, 35, 90);
    Campo(rod, o, "CLIENTE_NOME", 100, 30, 90);
    Campo(rod, o, "CLIENTE_CNPJ", 100, 35, 90);
    Rotulo(rod, QStringLiteral("Responsável pela Entrega"), 100, 41, 90, true);

    // ---- document without fiscal validity
    Q_Doc = ConsultaNomeada(this, "Q_Doc", sql::Doc);
    // Titles and items are detail queries of Q_Doc, tied to it by the parameter sequencial_nota,
    // which the group header sets for each note.
    Q_Tit = ConsultaNomeada(this, "Q_Tit", sql::Tit);
    Q_Item = ConsultaNomeada(this, "Q_Item", sql::Item);
    TQuery* d = Q_Doc;
    ppReport_Doc = new TReport(this);
    ppReport_Doc->SetName(QStringLiteral("ppReport_Doc"));
    ppReport_Doc->SetTitle(QStringLiteral("Documento sem validade fiscal"));
    ppReport_Doc->SetDataSet(d);
    ppReport_Doc->SetMargins(8, 8, 8, 8);
    // Q_Doc is reopened at the start of each run, so the document shows the data as it stands then
    // and not as it was at the previous preview.
    ppReport_Doc->BeforePrint = [this](TReportBody*) {
        Q_Doc->Close();
        Q_Doc->Open();
        CarregaLogotipo(ppImage1);
    };
    // Printing complete: only when the pages went to a printer.
    ppReport_Doc->OnPrinted = [](TReport*) {
        // A query of its own, living for this one statement, keeps the update apart from Q_Doc,
        // Q_Tit and Q_Item, which still belong to the report.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::DocImpresso));
        q.ExecSQL();
    };
    auto* nota = new TReportGroup(ppReport_Doc);
    nota->SetName(QStringLiteral("ppGroup1"));
    // Each note makes a group of its own on a new page; as with the load lists, the rows of one
    // note must come one after another.
    nota->SetBreakName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    nota->SetNewPage(true);
    TReportBand* h = nota->HeaderBand();
    h->SetName(QStringLiteral("ppGroupHeaderBand1"));
    h->SetHeight(96);
    // The two subreports sit in this header, so their queries have to be on the right note before
    // the band prints. The key is taken from the current row of Q_Doc, and both queries are
    // closed, given the key and reopened; without this they would show the titles and items of the
    // note before.
    h->BeforePrint = [this](TReportBand*, bool&) {
        const Variant chave = Q_Doc->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
        for (TQuery* q : {Q_Tit, Q_Item}) {
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_nota")).SetValue(chave);
            q->Open();
        }
    };
    ppImage1 = new TReportImage(h);
    ppImage1->SetName(QStringLiteral("ppImage1"));
    ppImage1->SetBounds(0, 0, 30, 20);
    ppImage1->SetStretch(true);
    // The company name is the one field here in bold, set through the pointer that Campo returns.
    Campo(h, d, "EMPRESA_NOME", 34, 0, 120)->Font().Bold = true;
    Campo(h, d, "EMPRESA_LINHA1", 34, 5, 120);
    Campo(h, d, "EMPRESA_LINHA2", 34, 9, 120);
    Campo(h, d, "EMPRESA_LINHA3", 34, 13, 120);
    Campo(h, d, "EMPRESA_LINHA4", 34, 17, 120);
    Rotulo(h, QStringLiteral("No."), 160, 2, 10, true);
    Campo(h, d, "NUMERO_NOTA", 170, 2, 24);
    Rotulo(h, QStringLiteral("Série"), 160, 7, 10, true);
    Campo(h, d, "SERIE", 170, 7, 24);
    Rotulo(h, QStringLiteral("Destinatário"), 0, 25, 60, true, 9);
    // A box of the form: a size 6 caption with its value 3 mm lower. With the 4 mm field height a
    // pair needs 7 mm, so the rows at 30, 38 and 46 are 8 mm apart: the first has its value from
    // 33 to 37, and the last ends at 53, above the title at 56.
    auto par = [h, d](const QString& rotulo, const char* campo, double l, double t, double w,
                      const char* formato = nullptr) {
        Rotulo(h, rotulo, l, t, w, false, 6);
        Campo(h, d, campo, l, t + 3, w, formato);
    };
    par(QStringLiteral("Nome / Razão Social"), "CLIENTE_NOME", 0, 30, 110);
    par(QStringLiteral("C N P J / C P F"), "CLIENTE_CNPJ", 112, 30, 44);
    par(QStringLiteral("Data da emissão"), "DATA_EMISSAO", 158, 30, 36, "dd/mm/yyyy");
    par(QStringLiteral("Endereço"), "CLIENTE_ENDERECO", 0, 38, 90);
    par(QStringLiteral("Bairro / Distrito"), "CLIENTE_BAIRRO", 92, 38, 44);
    par(QStringLiteral("CEP"), "CLIENTE_CEP", 138, 38, 18);
    par(QStringLiteral("Data saída"), "DATA_SAIDA", 158, 38, 36, "dd/mm/yyyy");
    par(QStringLiteral("Município"), "CLIENTE_CIDADE", 0, 46, 70);
    par(QStringLiteral("Fone / Fax"), "CLIENTE_FONE", 72, 46, 40);
    par(QStringLiteral("U. F."), "CLIENTE_UF", 114, 46, 10);
    par(QStringLiteral("Inscrição Estadual"), "CLIENTE_IE", 126, 46, 30);
    par(QStringLiteral("Hora da saída"), "HORA_SAIDA", 158, 46, 36);
    // Titles
    Rotulo(h, QStringLiteral("Fatura"), 0, 56, 60, true, 9);
    auto* fatura = new TReportSubReport(h);
    fatura->SetName(QStringLiteral("ppSubReport1"));
    fatura->SetBounds(0, 61, 194, 5);
    // The child report runs through its own dataset, printing one detail band per row of Q_Tit
    // while the outer report stays on the same note.
    TChildReport* ft = fatura->ChildReport();
    ft->SetDataSet(Q_Tit);
    auto* ftd = new TReportBand(ft, TBandKind::Detail);
    ftd->SetHeight(4.5);
    Campo(ftd, Q_Tit, "NDUP", 0, 0, 40);
    Campo(ftd, Q_Tit, "DVENC", 42, 0, 30, "dd/mm/yyyy");
    Campo(ftd, Q_Tit, "VDUP", 74, 0, 30, "#,0.00", TTextAlign::Right);
    // Items
    Rotulo(h, QStringLiteral("Dados do Produto"), 0, 70, 60, true, 9);
    auto* produtos = new TReportSubReport(h);
    produtos->SetName(QStringLiteral("ppSubReport2"));
    produtos->SetBounds(0, 75, 194, 5);
    TChildReport* pr = produtos->ChildReport();
    pr->SetDataSet(Q_Item);
    // The item captions are a band of the child report and not of the note's header, so they
    // belong to the item table; their positions match those of the detail band below.
    auto* prc = new TReportBand(pr, TBandKind::ColumnHeader);
    prc->SetHeight(5);
    Rotulo(prc, QStringLiteral("Cód. Prod."), 0, 0, 20, true);
    Rotulo(prc, QStringLiteral("Descrição dos Produtos"), 22, 0, 80, true);
    Rotulo(prc, QStringLiteral("Peso"), 104, 0, 22, true);
    Rotulo(prc, QStringLiteral("Unid."), 128, 0, 10, true);
    Rotulo(prc, QStringLiteral("Valor Unitário"), 140, 0, 26, true);
    Rotulo(prc, QStringLiteral("Valor Total"), 168, 0, 26, true);
    auto* prd = new TReportBand(pr, TBandKind::Detail);
    prd->SetHeight(4.5);
    Campo(prd, Q_Item, "CODIGO_PRODUTO", 0, 0, 20);
    Campo(prd, Q_Item, "DESCRICAO", 22, 0, 80);
    Campo(prd, Q_Item, "PESO", 104, 0, 22, "#,0.000", TTextAlign::Right);
    Campo(prd, Q_Item, "UNIDADE", 128, 0, 10);
    Campo(prd, Q_Item, "VALOR_UNITARIO", 140, 0, 26, "#,0.00", TTextAlign::Right);
    Campo(prd, Q_Item, "VALOR_TOTAL", 168, 0, 26, "#,0.00", TTextAlign::Right);
    // Printed after the last item. The total is the TOTAL_PRODUTOS of Q_Doc's current note and not
    // a sum made over the rows of Q_Item, so a difference between the two would show on paper.
    auto* prs = new TReportBand(pr, TBandKind::Summary);
    prs->SetHeight(5);
    Rotulo(prs, QStringLiteral("Valor Total de Produtos"), 120, 0, 46, true);
    Campo(prs, d, "TOTAL_PRODUTOS", 168, 0, 26, "#,0.00", TTextAlign::Right);
    // Carrier and volumes
    auto* t = new TReportBand(ppReport_Doc, TBandKind::Detail);
    t->SetName(QStringLiteral("ppDetailBand1"));
    t->SetHeight(36);
    Rotulo(t, QStringLiteral("Transportador / Volumes Transportados"), 0, 2, 100, true, 9);
    // The same caption and value pair as `par`, for this band; the top is called `tp` because `t`
    // is the band here. The last row, at 26, has its values from 29 to 33, within the 36 mm
    // height.
    auto parT = [t, d](const QString& rotulo, const char* campo, double l, double tp, double w,
                       const char* formato = nullptr) {
        Rotulo(t, rotulo, l, tp, w, false, 6);
        Campo(t, d, campo, l, tp + 3, w, formato);
    };
    parT(QStringLiteral("Nome / Razão Social"), "TRANSPORTADORA_NOME", 0, 7, 80);
    Rotulo(t, QStringLiteral("Frete por conta"), 82, 7, 30, false, 6);
    Rotulo(t, QStringLiteral("1 - Emitente"), 82, 10, 20, false, 6);
    Rotulo(t, QStringLiteral("2 - Destinatário"), 82, 13, 20, false, 6);
    // The field shows the stored code; the two small texts to its left, ending at 102, are the
    // legend for reading it.
    Campo(t, d, "FRETE_CONTA", 104, 10, 6);
    parT(QStringLiteral("Placa"), "PLACA_VEICULO", 112, 7, 24);
    parT(QStringLiteral("UF"), "UF_PLACA", 138, 7, 10);
    parT(QStringLiteral("C N P J / C P F"), "TRANSPORTADORA_CNPJ", 150, 7, 44);
    parT(QStringLiteral("Endereço"), "TRANSPORTADORA_ENDERECO", 0, 17, 80);
    parT(QStringLiteral("Município"), "TRANSPORTADORA_CIDADE", 82, 17, 54);
    parT(QStringLiteral("UF"), "TRANSPORTADORA_UF", 138, 17, 10);
    parT(QStringLiteral("Inscrição Estadual"), "TRANSPORTADORA_IE", 150, 17, 44);
    parT(QStringLiteral("Quantidade"), "QUANTIDADE_VOLUMES", 0, 26, 24, "#,0");
    parT(QStringLiteral("Espécie"), "ESPECIE_VOLUMES", 26, 26, 40);
    parT(QStringLiteral("Marca"), "MARCA", 68, 26, 40);
    Rotulo(t, QStringLiteral("Número"), 110, 26, 24, false, 6);
    parT(QStringLiteral("Peso Bruto"), "PESO_BRUTO", 136, 26, 28, "#,0.000");
    parT(QStringLiteral("Peso Líquido"), "PESO_LIQUIDO", 166, 26, 28, "#,0.000");
}

// The device is set back to the screen at each call, so a device chosen in an earlier run does not
// carry over.
void TF_Nota_Faturada::PreviewDocumento() {
    ppReport_Doc->SetDeviceType(TReportDevice::Screen);
    Mostra(ppReport_Doc);
}

// Works from the current row and not from the grid's selection: the load list of that row is
// looked up and its notes go into list 0, over which the report's query runs.
void TF_Nota_Faturada::b_ordem_entregaClick(TObject*) {
    // 1.
    TQuery notas;
    notas.SetDatabaseName(QStringLiteral("Data_Base"));
    notas.SQL().SetText(QString::fromUtf8(sql::NotasOrdemEntrega));
    notas.ParamByName(QStringLiteral("sequencial_romaneio"))
        .SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    notas.Open();
    // Cleared ahead of the loop, so the list is right even when the lookup finds nothing: no ids
    // of an earlier load list stay behind.
    LimpaClausulaIn(0);
    for (; !notas.Eof(); notas.Next()) InsereClausulaIn(0, notas.Fields()[0]->AsFloat());
    // 2.
    if (notas.IsEmpty()) {
        // The loop has already reached the end here, so the test is on IsEmpty, which tells
        // whether there were rows at all, and not on Eof, which is true in both cases.
        MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), mtInformation, mbOKOnly);
        Abort();
    }
    // 3.
    Q_Ordem_Carregamento->Close();
    // With the query closed just before, the preview cannot start on rows fetched for an earlier
    // load list.
    RP_Ordem_Carregamento->SetDeviceType(TReportDevice::Screen);
    try {
        Mostra(RP_Ordem_Carregamento);
    } catch (...) {
        // Closed on the failing path as well, so the query does not stay open between clicks
        // whatever happens in the preview.
        Q_Ordem_Carregamento->Close();
        throw;
    }
    Q_Ordem_Carregamento->Close();
}

void TF_Nota_Faturada::b_volumesClick(TObject*) {
    std::unique_ptr<TF_Nota_Faturada_Volumes, TFormFree> editor(CreateForm<TF_Nota_Faturada_Volumes>(this));
    // The global pointer is set before the editor starts, so that code running during
    // AlteraRegistro can reach the form through it.
    F_Nota_Faturada_Volumes = editor.get();
    editor->AlteraRegistro(Q_Nota_Fiscal);
}

void TF_Nota_Faturada::SpeedButton2Click(TObject*) {
    std::unique_ptr<TF_AtualizaObservacaoNota, TFormFree> dialogo(CreateForm<TF_AtualizaObservacaoNota>(Application));
    F_AtualizaObservacaoNota = dialogo.get();
    dialogo->ShowModal();
}

// One button with two tasks, told apart by its caption: "Gerar CTRC" leads to the generation
// screen, other captions to the CTRC options. The notes reach the freight screens through the
// OrigemGeracaoFrete hook, set for the length of this call.
void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject*) {
    if (!b_Exportacao_Frete->Enabled()) return;
    // 1.
    if (DBGrid1->SelectedRows()->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOKOnly);
        return;
    }
    // The caption serves as state here, so the comparison must keep the same text as the one
    // assigned at the end of this method. A hidden button still lets the generation through, but
    // not the options.
    const bool gerar = b_Exportacao_Frete->Caption() == QLatin1String("Gerar CTRC");
    if (!gerar && !b_Exportacao_Frete->Visible()) return;
    // The freight screens read the load list and the selected notes while they run.
    OrigemGeracaoFrete() = [this] {
        // Runs when a freight screen asks and not at the click, so it gives the load list and the
        // selection as they are at that moment.
        TOrigemGeracaoFrete o;
        TDataSet* romaneio = F_Faturamento->Q_Romaneio;
        o.sequencial_romaneio = romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        o.frete = romaneio->FieldByName(QStringLiteral("FRETE"))->AsString();
        auto n = [this](const char* c) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(c))->AsFloat(); };
        // Read from the current row before the loop moves away from it; `n` reads whatever row the
        // dataset is on, which is why the same helper serves for the selected notes below.
        o.codigo_empresa = n("CODIGO_EMPRESA");
        const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
        Q_Nota_Fiscal->DisableControls();
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            o.notas.push_back({n("SEQUENCIAL_NOTA_SAIDA"), n("SEQUENCIAL_PEDIDO")});
        }
        // The cursor returns to the user's row before the controls are switched on again, so the
        // grid does not show the jumps.
        Q_Nota_Fiscal->GotoBookmark(posicao);
        Q_Nota_Fiscal->EnableControls();
        return o;
    };
    struct Limpa {
        // The destructor clears the hook on each way out, including the two exceptions below. The
        // lambda holds `this`, so it must not be left callable once the handler is over.
        ~Limpa() { OrigemGeracaoFrete() = nullptr; }
    } limpa;
    // 2. / 3.
    if (gerar) {
        // The screen is reached through a registered function, which is empty when the freight
        // part has not supplied one; it is tested first so that the user gets a clear message. The
        // second pair of parentheses calls the function.
        if (!ExibeGerarFrete()) throw Exception(QStringLiteral("Gerar Frete não disponível nesta versão"));
        ExibeGerarFrete()();
    } else {
        if (!ExibeNotaFaturadaCTRC()) throw Exception(QStringLiteral("Opções de CTRC não disponível nesta versão"));
        ExibeNotaFaturadaCTRC()(this, F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    }
    if (b_Exportacao_Frete->Visible()) {
        // The freight screen may have changed what this query finds, so it is run again: no rows
        // give "CTRC", one or more give "Gerar CTRC", and that text decides which way the next
        // click goes.
        Q_VerificaFreteCTRC->Close();
        Q_VerificaFreteCTRC->Open();
        b_Exportacao_Frete->SetCaption(Q_VerificaFreteCTRC->IsEmpty() ? QStringLiteral("CTRC")
                                                                      : QStringLiteral("Gerar CTRC"));
    }
}

} // namespace kaldo
